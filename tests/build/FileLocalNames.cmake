# The check that keeps unity batches from breaking by luck (scripts/check-file-local-names), on
# tiny sources of one target:
#   - a function of one source's anonymous namespace and a static function of another, alike in
#     name: refused, naming both files;
#   - a file-local name of one source that another brings in by a using-declaration: refused;
#   - a `using namespace` at file scope: refused, naming the file and line;
#   - distinct names, a using-declaration and an alias made alike in two sources, a using
#     directive inside a function: accepted.
# Run as: cmake -DSOURCE=<repository> -DWORK=<scratch dir> -DPYTHON=<python3> -P FileLocalNames.cmake

foreach(var SOURCE WORK PYTHON)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "FileLocalNames: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/a.cpp "namespace {\nint Text(int id) { return id; }\n}  // namespace\nint A() { return Text(1); }\n")
file(WRITE ${WORK}/b.cpp
     "#include <string>\nstatic std::string Text(const std::string& s) { return s; }\n"
     "std::string B() { return Text(\"b\"); }\n")
file(WRITE ${WORK}/c.cpp "namespace x {\nint F();\n}\nusing namespace x;\nint G() { return F(); }\n")
file(WRITE ${WORK}/d.cpp
     "#include <string>\n#include <vector>\nusing std::string;\nusing Ints = std::vector<int>;\n"
     "namespace {\nconstexpr int kSize = 3;\nstring Label(int n) { return string(n, 'x'); }\n}  // namespace\n"
     "string D() { using namespace std::string_literals; return Label(kSize) + \"d\"s; }\n")
file(WRITE ${WORK}/e.cpp
     "#include <string>\n#include <vector>\nusing std::string;\nusing Ints = std::vector<int>;\n"
     "namespace {\nconst char* const kName = \"e\";\nstruct Shown {\n  int size;\n};\n}  // namespace\n"
     "string E() { return kName + string(Shown{2}.size, 'y'); }\n")
file(WRITE ${WORK}/f.cpp "namespace widgets {\nvoid Show(bool);\n}\nusing widgets::Show;\nvoid F() { Show(true); }\n")
file(WRITE ${WORK}/g.cpp "namespace {\nvoid Show(int) {}\n}  // namespace\nvoid G() { Show(1); }\n")

# Runs the check on the named sources as one target; sets `rc` and `said`.
function(check)
  list(JOIN ARGN "," files)
  execute_process(COMMAND ${PYTHON} ${SOURCE}/scripts/check-file-local-names sw_tiny=${files}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${code} PARENT_SCOPE)
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

check(a.cpp b.cpp)
if(rc EQUAL 0 OR NOT said MATCHES "`Text`" OR NOT said MATCHES "a\\.cpp:2" OR NOT said MATCHES "b\\.cpp:2")
  message(FATAL_ERROR "FileLocalNames: two sources defining the file-local `Text` were not refused with both named:\n"
                      "${said}")
endif()

check(f.cpp g.cpp)
if(rc EQUAL 0 OR NOT said MATCHES "f\\.cpp:4 \\(using widgets::Show\\)" OR NOT said MATCHES "g\\.cpp:2")
  message(FATAL_ERROR "FileLocalNames: a file-local `Show` beside another source's using-declaration of one was "
                      "not refused:\n${said}")
endif()

check(c.cpp d.cpp)
if(rc EQUAL 0 OR NOT said MATCHES "c\\.cpp:4: `using namespace`" OR said MATCHES "d\\.cpp")
  message(FATAL_ERROR "FileLocalNames: a file-scope `using namespace` was not refused (or one inside a function "
                      "was):\n${said}")
endif()

check(d.cpp e.cpp a.cpp)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "FileLocalNames: sources with distinct file-local names were refused:\n${said}")
endif()

message(STATUS "FileLocalNames: twins and a file-scope `using namespace` are refused, distinct names pass")
