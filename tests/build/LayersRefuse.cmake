# The build's own guard on the directions of calls: tiny trees laid out with the house's layer
# rules (cmake/Layers.cmake), two folders `low` and `high` where `high` calls `low`.
#   - `high` including `low`: builds;
#   - `low` including `high` (a backward include): the build fails, naming the rule;
#   - a folder declared before the folder it calls (a cycle in the making): configuration stops;
#   - with the house's checks as build steps: a test of `low` including `high`, and two sources
#     of `low` defining one file-local name, each fail the build that brings them, named.
# And the same between the rooms of one folder (core/save, core/tables, ...), whose rows
# scripts/check-includes holds: a folder `house` of three rooms, `top` (the files at its own top),
# `low` and `high`, where `high` calls `low`.
#   - `high` including `low` and `low` including the top: passes;
#   - `low` including `high` (a room reaching up): refused, naming both rooms;
#   - a file in a room that has no row: refused;
#   - a source including another header above its own (a topic source: its class's): refused;
#   - a room declared before the room it calls: configuration stops.
# And a part of the lobby object read through its claim outside its own files (named after it, in
# its folder), a screen a scene may lack or any other component of its scene read through its claim
# outside its folder, the record read
# above core past RulesRecord::Get(), the save service under a second spelling, the tables reached
# past RulesTables (above core) or TablesInUse (inside it), a table read as a member of the whole set
# outside its folder, the services' lookup body included by a caller: refused.
# Run as: cmake -DSOURCE=<repository> -DWORK=<scratch dir> -DGENERATOR=<generator>
#               -DCXX=<compiler> -DPYTHON=<python> -P LayersRefuse.cmake

foreach(var SOURCE WORK GENERATOR CXX PYTHON)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "LayersRefuse: ${var} is not set")
  endif()
endforeach()

# A tiny project of the house's layer rules with the given rows.
function(write_project dir rows)
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/CMakeLists.txt
       "cmake_minimum_required(VERSION 3.25)\nproject(layers_tiny LANGUAGES CXX)\n"
       "include(${SOURCE}/cmake/Layers.cmake)\n${rows}\n")
endfunction()

function(write_tree dir rows low_includes_high)
  write_project(${dir} "${rows}")
  file(WRITE ${dir}/low/Low.h "#pragma once\nint Low();\n")
  set(low_cpp "#include \"low/Low.h\"\n")
  if(low_includes_high)
    string(APPEND low_cpp "#include \"high/High.h\"\n")
  endif()
  string(APPEND low_cpp "int Low() { return 1; }\n")
  file(WRITE ${dir}/low/Low.cpp "${low_cpp}")
  file(WRITE ${dir}/high/High.h "#pragma once\nint High();\n")
  file(WRITE ${dir}/high/High.cpp "#include \"high/High.h\"\n#include \"low/Low.h\"\nint High() { return Low() + 1; }\n")
endfunction()

# Configures and builds a tree; sets `step` to "configure", "build" or "" (both passed) and `said`
# to what the failing step wrote.
function(try_tree dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    set(step "configure" PARENT_SCOPE)
    set(said "${out}${err}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}/build RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    set(step "build" PARENT_SCOPE)
    set(said "${out}${err}" PARENT_SCOPE)
    return()
  endif()
  set(step "" PARENT_SCOPE)
  set(said "" PARENT_SCOPE)
endfunction()

set(rows "sw_layer(low)\nsw_layer(high low)")

write_tree(${WORK}/forward "${rows}" FALSE)
try_tree(${WORK}/forward)
if(NOT step STREQUAL "")
  message(FATAL_ERROR "LayersRefuse: the tree that includes only downwards fails to ${step}:\n${said}")
endif()

write_tree(${WORK}/backward "${rows}" TRUE)
try_tree(${WORK}/backward)
if(NOT step STREQUAL "build" OR NOT said MATCHES "low may not include high: see the table of directions")
  message(FATAL_ERROR "LayersRefuse: a backward include of high/High.h from low/ was not refused by the build "
                      "with the rule named (step '${step}'):\n${said}")
endif()

write_tree(${WORK}/cycle "sw_layer(low high)\nsw_layer(high low)" FALSE)
try_tree(${WORK}/cycle)
if(NOT step STREQUAL "configure" OR NOT said MATCHES "not declared before it")
  message(FATAL_ERROR "LayersRefuse: a row naming a folder declared after it was not refused (step '${step}'):\n${said}")
endif()

# The checks the build runs (sw_check_includes, sw_check_file_local_names) on the forward tree.
string(CONCAT checked "${rows}\nfind_package(Python3 REQUIRED COMPONENTS Interpreter)\nsw_check_includes()\n"
       "sw_check_file_local_names(sw_low)\nget_property(stamps GLOBAL PROPERTY sw_name_stamps)\n"
       "add_custom_target(names ALL DEPENDS \${stamps})")
write_tree(${WORK}/checked "${checked}" FALSE)
try_tree(${WORK}/checked)
if(NOT step STREQUAL "")
  message(FATAL_ERROR "LayersRefuse: the tree with the checks as build steps fails to ${step}:\n${said}")
endif()

write_tree(${WORK}/test-backward "${checked}" FALSE)
file(WRITE ${WORK}/test-backward/tests/low/LowTest.cpp "#include \"high/High.h\"\nint LowTest() { return High(); }\n")
try_tree(${WORK}/test-backward)
if(NOT step STREQUAL "build" OR NOT said MATCHES "tests/low/LowTest.cpp:1: may not include \"high/High.h\"")
  message(FATAL_ERROR "LayersRefuse: a test of low including high/High.h was not refused by the build "
                      "(step '${step}'):\n${said}")
endif()

write_tree(${WORK}/twins "${checked}" FALSE)
file(WRITE ${WORK}/twins/low/Twin.cpp "namespace {\nint One() { return 1; }\n}  // namespace\nint Twin() { return One(); }\n")
file(WRITE ${WORK}/twins/low/Twin2.cpp "static int One() { return 2; }\nint Twin2() { return One(); }\n")
try_tree(${WORK}/twins)
if(NOT step STREQUAL "build" OR NOT said MATCHES "`One`" OR NOT said MATCHES "Twin\\.cpp:2"
   OR NOT said MATCHES "Twin2\\.cpp:1")
  message(FATAL_ERROR "LayersRefuse: two sources of low defining the file-local `One` were not refused by the "
                      "build with both named (step '${step}'):\n${said}")
endif()

# ---- the rooms of one folder

set(rows "sw_layer(house)\nsw_room(house top)\nsw_room(house low top)\nsw_room(house high low)")

# Lays out the rooms' tree: `low_cpp` is what house/low/Low.cpp holds.
function(write_rooms dir rows low_cpp)
  write_project(${dir} "${rows}")
  file(WRITE ${dir}/house/Base.h "#pragma once\ninline int Base() { return 0; }\n")
  file(WRITE ${dir}/house/low/Low.h "#pragma once\nint Low();\n")
  file(WRITE ${dir}/house/low/Low.cpp "${low_cpp}")
  file(WRITE ${dir}/house/high/High.h "#pragma once\nint High();\n")
  file(WRITE ${dir}/house/high/High.cpp
       "#include \"house/high/High.h\"\n#include \"house/low/Low.h\"\nint High() { return Low() + 1; }\n")
endfunction()

# Runs the include check on a tree; sets `passed` and `said`.
function(check_rooms dir)
  execute_process(COMMAND ${PYTHON} ${SOURCE}/scripts/check-includes ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(rc EQUAL 0)
    set(passed TRUE PARENT_SCOPE)
  else()
    set(passed FALSE PARENT_SCOPE)
  endif()
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

set(low_down "#include \"house/low/Low.h\"\n#include \"house/Base.h\"\nint Low() { return Base() + 1; }\n")
set(low_up "#include \"house/low/Low.h\"\n#include \"house/high/High.h\"\nint Low() { return 1; }\n")

write_rooms(${WORK}/rooms_downward "${rows}" "${low_down}")
check_rooms(${WORK}/rooms_downward)
if(NOT passed)
  message(FATAL_ERROR "LayersRefuse: the tree whose rooms include only downwards is refused:\n${said}")
endif()
try_tree(${WORK}/rooms_downward)
if(NOT step STREQUAL "")
  message(FATAL_ERROR "LayersRefuse: the tree whose rooms include only downwards fails to ${step}:\n${said}")
endif()

write_rooms(${WORK}/rooms_upward "${rows}" "${low_up}")
check_rooms(${WORK}/rooms_upward)
if(passed OR NOT said MATCHES "house/low/Low.cpp:2: the room house/low may not include house/high")
  message(FATAL_ERROR "LayersRefuse: an include of house/high from house/low was not refused with both rooms named:\n"
                      "${said}")
endif()

# A source with its own header beside it includes that header first, so the header is compiled
# once with nothing above it.
write_rooms(${WORK}/rooms_own_header "${rows}"
            "#include \"house/Base.h\"\n#include \"house/low/Low.h\"\nint Low() { return Base() + 1; }\n")
check_rooms(${WORK}/rooms_own_header)
if(passed OR NOT said MATCHES "house/low/Low.cpp:1: include its own header \"house/low/Low.h\" first")
  message(FATAL_ERROR "LayersRefuse: a source including another header above its own was not refused:\n${said}")
endif()

# A topic source of a class spread over files (Low_Topic.cpp, Low.Backend.cpp) stands for its class's
# header the same way; one that puts it first passes.
write_rooms(${WORK}/rooms_topic_header "${rows}" "${low_down}")
file(WRITE ${WORK}/rooms_topic_header/house/low/Low_Topic.cpp
     "#include \"house/Base.h\"\n#include \"house/low/Low.h\"\nint LowTopic() { return Base(); }\n")
file(WRITE ${WORK}/rooms_topic_header/house/low/Low.Backend.cpp "#include <string>\n#include \"house/low/Low.h\"\n")
file(WRITE ${WORK}/rooms_topic_header/house/low/Low_Kept.cpp "#include \"house/low/Low.h\"\n#include <string>\n")
check_rooms(${WORK}/rooms_topic_header)
if(passed OR NOT said MATCHES "house/low/Low_Topic.cpp:1: include its own header \"house/low/Low.h\" first"
   OR NOT said MATCHES "house/low/Low.Backend.cpp:1: include its own header \"house/low/Low.h\" first"
   OR said MATCHES "Low_Kept")
  message(FATAL_ERROR "LayersRefuse: a topic source including another header above its class's was not refused, "
                      "or one that puts it first was:\n${said}")
endif()

write_rooms(${WORK}/rooms_stray "${rows}" "${low_down}")
file(WRITE ${WORK}/rooms_stray/house/side/Side.h "#pragma once\n")
check_rooms(${WORK}/rooms_stray)
if(passed OR NOT said MATCHES "house/side/Side.h: the room house/side/ has no sw_room row")
  message(FATAL_ERROR "LayersRefuse: a file in a room without a row was not refused:\n${said}")
endif()

write_rooms(${WORK}/rooms_cycle "sw_layer(house)\nsw_room(house top)\nsw_room(house low high)\nsw_room(house high low)"
            "${low_down}")
try_tree(${WORK}/rooms_cycle)
if(NOT step STREQUAL "configure" OR NOT said MATCHES "'high' is not declared before it")
  message(FATAL_ERROR "LayersRefuse: a room naming a room declared after it was not refused (step '${step}'):\n${said}")
endif()

# A part of the lobby object (a class of content/scenes/LobbyParts.cpp's list) is reached as a
# service outside its own files: a screen reading `Lobby_Wallet::instance` is refused, named by
# file and line; the part's own files, a comment, a text and a class outside the list pass.
function(write_parts dir shop_cpp)
  write_project(${dir} "sw_layer(lobby)\nsw_layer(shop lobby)\nsw_layer(content shop)")
  file(WRITE ${dir}/lobby/Lobby_Wallet.h "#pragma once\nstruct Lobby_Wallet {\n  static Lobby_Wallet* instance;\n};\n")
  file(WRITE ${dir}/lobby/Lobby_Wallet.cpp
       "#include \"lobby/Lobby_Wallet.h\"\nLobby_Wallet* Lobby_Wallet::instance = nullptr;\n")
  file(WRITE ${dir}/lobby/Lobby_Popups.h "#pragma once\nstruct Lobby_Popups {\n  static Lobby_Popups* instance;\n};\n")
  file(WRITE ${dir}/content/scenes/LobbyParts.cpp "void Compose() { ComposeLobbyParts<Lobby_Wallet>(object); }\n")
  file(WRITE ${dir}/shop/Shop.cpp "${shop_cpp}")
endfunction()

string(CONCAT service_cpp "#include \"lobby/Lobby_Popups.h\"\n// Not Lobby_Wallet::instance but its service.\n"
       "const char* kWhy = \"Lobby_Wallet::instance\";\nbool Open() { return SceneService<Lobby_Popups>(); }\n")
write_parts(${WORK}/parts_service "${service_cpp}")
check_rooms(${WORK}/parts_service)
if(NOT passed)
  message(FATAL_ERROR "LayersRefuse: a tree reaching its lobby part only as a service is refused:\n${said}")
endif()
write_parts(${WORK}/parts_claim
            "#include \"lobby/Lobby_Wallet.h\"\n\nbool Paid() { return Lobby_Wallet::instance != nullptr; }\n")
check_rooms(${WORK}/parts_claim)
if(passed OR NOT said MATCHES "shop/Shop.cpp:3: reaches the lobby part Lobby_Wallet through its claim")
  message(FATAL_ERROR "LayersRefuse: a screen reading a lobby part's claim was not refused, named:\n${said}")
endif()
# A part's own files are those named after it in its folder: a file of another folder named after
# it is refused too.
write_parts(${WORK}/parts_named_elsewhere "bool Open() { return true; }\n")
file(WRITE ${WORK}/parts_named_elsewhere/shop/Lobby_Wallet_Probe.cpp
     "#include \"lobby/Lobby_Wallet.h\"\nbool Paid() { return Lobby_Wallet::instance != nullptr; }\n")
check_rooms(${WORK}/parts_named_elsewhere)
if(passed OR NOT said MATCHES "shop/Lobby_Wallet_Probe.cpp:2: reaches the lobby part Lobby_Wallet through its claim"
   OR said MATCHES "lobby/Lobby_Wallet.cpp")
  message(FATAL_ERROR "LayersRefuse: a file of another folder named after a lobby part read its claim unrefused, or "
                      "the part's own file was refused:\n${said}")
endif()
# A screen that says a scene may lack it is reached outside its folder as a service only; its own
# folder reads the claim.
write_parts(${WORK}/parts_may_lack "#include \"lobby/Lobby_Popups.h\"\nbool Open() { return Lobby_Popups::instance; }\n")
file(WRITE ${WORK}/parts_may_lack/lobby/Lobby_Popups.h
     "#pragma once\nstruct Lobby_Popups {\n  static constexpr bool SceneMayLack = true;\n  static Lobby_Popups* instance;\n};\n")
file(WRITE ${WORK}/parts_may_lack/lobby/Lobby_Popups_Open.cpp
     "#include \"lobby/Lobby_Popups.h\"\nbool Shown() { return Lobby_Popups::instance; }\n")
check_rooms(${WORK}/parts_may_lack)
if(passed OR NOT said MATCHES "shop/Shop.cpp:2: reaches Lobby_Popups, a screen a scene may lack, through its claim"
   OR said MATCHES "Lobby_Popups_Open")
  message(FATAL_ERROR "LayersRefuse: a screen a scene may lack was read through its claim outside its folder "
                      "unrefused, or inside it refused:\n${said}")
endif()
# Any other component that lives with its scene is reached outside its folder as a service too; the
# managers of the persistent object's one list (named there or added by an adder it calls) and the
# shared interfaces of core/services keep their claim, and the component's own folder reads it.
string(CONCAT scene_cpp "#include \"lobby/Lobby_Popups.h\"\nbool Open() { return Lobby_Popups::instance; }\n"
       "bool Music() { return BGM_MANAGER::instance && State_Manager::instance; }\n"
       "bool Ads() { return AdService::instance; }\n")
write_parts(${WORK}/parts_scene "${scene_cpp}")
file(APPEND ${WORK}/parts_scene/CMakeLists.txt "sw_layer(core)\n")
file(WRITE ${WORK}/parts_scene/core/audio/BGM_MANAGER.h "#pragma once\nstruct BGM_MANAGER {\n  static BGM_MANAGER* instance;\n};\n")
file(WRITE ${WORK}/parts_scene/core/State_Manager.h "#pragma once\nstruct State_Manager {\n  static State_Manager* instance;\n};\n")
file(WRITE ${WORK}/parts_scene/core/services/AdService.h "#pragma once\nstruct AdService {\n  static AdService* instance;\n};\n")
file(WRITE ${WORK}/parts_scene/content/templates/MainDontDes.cpp
     "void Build(SceneObject& root) {\n  Add<State_Manager>(root);\n  AddMusic(root);\n}\n")
file(WRITE ${WORK}/parts_scene/content/templates/Audio.cpp
     "BGM_MANAGER& AddMusic(SceneObject& root) { return root.AddComponent<BGM_MANAGER>(); }\n")
file(WRITE ${WORK}/parts_scene/lobby/Lobby_Popups_Open.cpp
     "#include \"lobby/Lobby_Popups.h\"\nbool Shown() { return Lobby_Popups::instance; }\n")
check_rooms(${WORK}/parts_scene)
if(passed OR NOT said MATCHES "shop/Shop.cpp:2: reaches Lobby_Popups, a component of its scene, through its claim"
   OR said MATCHES "shop/Shop.cpp:[34]:" OR said MATCHES "Lobby_Popups_Open")
  message(FATAL_ERROR "LayersRefuse: a component of its scene was read through its claim outside its folder "
                      "unrefused, or a persistent manager, a shared interface or its own folder was refused:\n${said}")
endif()
# The record is read one way: above core through RulesRecord::Get(), its service under one spelling.
string(CONCAT record_cpp "int Level() { return Singleton<DataManager>::Instance()->gameData.playerLevel; }\n"
       "void Save() { DataManager::Instance()->SaveData(); }\n")
write_parts(${WORK}/parts_record "${record_cpp}")
file(WRITE ${WORK}/parts_record/core/Save.cpp "int Level() { return Singleton<DataManager>::Instance()->gameData.playerLevel; }\n")
file(APPEND ${WORK}/parts_record/CMakeLists.txt "sw_layer(core)\n")
check_rooms(${WORK}/parts_record)
if(passed OR NOT said MATCHES "shop/Shop.cpp:1: the record above core is RulesRecord::Get\\(\\)"
   OR NOT said MATCHES "shop/Shop.cpp:2: the save service is Singleton<DataManager>::Instance\\(\\)" OR said MATCHES "core/Save")
  message(FATAL_ERROR "LayersRefuse: a screen reaching the record past RulesRecord::Get() was not refused, or core "
                      "was:\n${said}")
endif()

# The tables are reached one way: above core through RulesTables, inside core through TablesInUse;
# the manager's claim only in its own files and core's way, never the manager as a service.
string(CONCAT tables_cpp "int Rare() { return RulesTables::Get().refSkin.at(1).S_RARE; }\n"
       "bool Shown() { return DataTableManager::Instance != nullptr; }\n"
       "int Star() { return RequiredService<DataTableManager>().Tables().refTB.at(1).ITEM_RARE; }\n"
       "bool Any() { return TablesInUse::Get(); }\n"
       "std::string Named() { return LanguageLabel::Name(1) + RulesText::Ui(2); }\n")
write_parts(${WORK}/parts_tables "${tables_cpp}")
file(WRITE ${WORK}/parts_tables/rules/RulesText.cpp "std::string Ui(int id) { return LanguageLabel::Ui(id); }\n")
file(WRITE ${WORK}/parts_tables/rules/RulesTables.cpp "const DataTables* Find() { return TablesInUse::Get(); }\n")
file(WRITE ${WORK}/parts_tables/core/tables/TablesInUse.cpp
     "const DataTables* Get() { return DataTableManager::Instance ? &DataTableManager::Instance->Tables() : nullptr; }\n")
file(WRITE ${WORK}/parts_tables/core/text/Text.cpp
     "bool Any() { return TablesInUse::Get(); }\nbool Own() { return SceneService<DataTableManager>(); }\n"
     "std::string Ui(int id) { return LanguageLabel::Ui(id); }\n")
file(APPEND ${WORK}/parts_tables/CMakeLists.txt "sw_layer(core)\nsw_layer(rules core)\n")
check_rooms(${WORK}/parts_tables)
if(passed OR said MATCHES "shop/Shop.cpp:1:" OR NOT said MATCHES "shop/Shop.cpp:2: the tables above core are RulesTables"
   OR NOT said MATCHES "shop/Shop.cpp:3: the tables above core are RulesTables"
   OR NOT said MATCHES "shop/Shop.cpp:4: the tables above core are RulesTables"
   OR NOT said MATCHES "shop/Shop.cpp:5: the texts above core are RulesText" OR said MATCHES "RulesText.cpp"
   OR NOT said MATCHES "core/text/Text.cpp:2: the tables inside core are TablesInUse::Get\\(\\)"
   OR said MATCHES "core/text/Text.cpp:[13]:" OR said MATCHES "TablesInUse.cpp" OR said MATCHES "RulesTables.cpp")
  message(FATAL_ERROR "LayersRefuse: a screen reaching the tables past RulesTables, or core past TablesInUse, was not "
                      "refused, or their owners were:\n${said}")
endif()

# One table is read through TableOf, never as a member of the whole set, outside the set's own
# folder (its members are the list's rows); the lookup's body (core/SceneService.h) is included only
# where a class's lookups are compiled, its callers read the declarations.
string(CONCAT reads_cpp "#include \"core/SceneService.h\"\n"
       "int Rare(const DataTables& t) { return t.refSkin.at(1).S_RARE + TableOf<RefSkin>(t).at(1).S_RARE; }\n"
       "int Steps(const DataTables* t) { return t->refSkinPro.Count(); }\n"
       "const char* kWhy = \"not t.refSkin\";  // nor t.refSkin here\n")
write_parts(${WORK}/parts_reads "${reads_cpp}")
file(WRITE ${WORK}/parts_reads/core/tables/DataTableList.h
     "#define SW_DATA_TABLES(TABLE) \\\n  TABLE(refSkin, RefSkin, skin) \\\n  TABLE(refSkinPro, RefWpPro, Skin_Pro)\n")
file(WRITE ${WORK}/parts_reads/core/tables/TableOf.cpp "int Rare(const DataTables& t) { return t.refSkin.Count(); }\n")
file(WRITE ${WORK}/parts_reads/lobby/Lobby_Wallet.cpp
     "#include \"lobby/Lobby_Wallet.h\"\n#include \"core/SceneService.h\"\nSW_SCENE_SERVICE(Lobby_Wallet);\n")
file(APPEND ${WORK}/parts_reads/CMakeLists.txt "sw_layer(core)\n")
check_rooms(${WORK}/parts_reads)
if(passed OR NOT said MATCHES "shop/Shop.cpp:1: a caller of a service includes core/ServiceLookup.h"
   OR NOT said MATCHES "shop/Shop.cpp:2: reads refSkin as a member of the whole set: TableOf<RefSkin>\\(tables\\)"
   OR NOT said MATCHES "shop/Shop.cpp:3: reads refSkinPro as a member of the whole set: SkinProTable<RefWpPro>"
   OR said MATCHES "shop/Shop.cpp:4:" OR said MATCHES "TableOf.cpp" OR said MATCHES "Lobby_Wallet.cpp:2: a caller")
  message(FATAL_ERROR "LayersRefuse: a table read as a member of the set, or the lookup's body included by a caller, "
                      "was not refused, or the set's folder or a class compiling its lookups was:\n${said}")
endif()

message(STATUS "LayersRefuse: the forward tree builds, the backward include and the cycle are refused, the "
               "build's checks refuse a test's backward include and a file-local twin; so are a room reaching up, a "
               "room without a row and a cycle of rooms, and a lobby part, a screen a scene may lack, another component of "
               "its scene, the record or the "
               "tables reached another way, a table read as a member of the set and the lookup's body in a caller")
