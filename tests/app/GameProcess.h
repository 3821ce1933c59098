#pragma once
// The game binary run as a child that a test talks to while it plays: commands written to its
// standard input one at a time (a script on a pipe waits for its next line, so nothing runs in
// between), its output read until an expected text shows.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

class GameProcess {
 public:
  struct Setup {
    std::vector<std::string> args;
    // The child's standard input is this terminal (a pty slave) instead of a pipe.
    std::string terminal;
    // A soft limit on the size of the files the game writes (ulimit -f), in bytes.
    std::optional<rlim_t> fileSizeLimit;
    // With a terminal: the child is a job of the test's session (a process group of its own, as
    // a shell starts it), so that it may stop itself on Ctrl-Z; else it leads a session of its own.
    bool job = false;
    // Runs in the child just before the game starts (a private mount namespace, say); false
    // ends the child with status 126 instead.
    std::function<bool()> beforeStart = nullptr;
  };

  explicit GameProcess(const Setup& setup) {
    // Close-on-exec: the game must not hold the test's ends (its own input would never end).
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if (setup.terminal.empty() && pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      if (setup.terminal.empty()) {
        dup2(in[0], STDIN_FILENO);
      } else {
        if (setup.job)
          setpgid(0, 0);
        else
          setsid();
        const int tty = open(setup.terminal.c_str(), O_RDWR | (setup.job ? O_NOCTTY : 0));
        dup2(tty, STDIN_FILENO);
      }
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      // The game must stand a full disk on its own, whatever its parent ignores.
      signal(SIGXFSZ, SIG_DFL);
      signal(SIGINT, SIG_DFL);
      if (setup.fileSizeLimit) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *setup.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      if (setup.beforeStart && !setup.beforeStart()) _exit(126);
      std::vector<char*> argv{const_cast<char*>(SWORDSMAN_BIN)};
      for (const std::string& arg : setup.args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(SWORDSMAN_BIN, argv.data());
      _exit(127);
    }
    if (setup.terminal.empty()) {
      close(in[0]);
      in_ = in[1];
    }
    close(out[1]);
    out_ = out[0];
    fcntl(out_, F_SETFL, O_NONBLOCK);
  }

  ~GameProcess() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t Pid() const { return pid_; }

  void Send(const std::string& lines) {
    if (in_ < 0) return;
    for (size_t done = 0; done < lines.size();) {
      const ssize_t n = write(in_, lines.data() + done, lines.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
  // Ends the input (Ctrl-D).
  void CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
  }

  // Reads output until `text` appears after what was seen before (or the time runs out).
  bool ReadUntil(const std::string& text, double seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      if (output_.find(text, seen_) != std::string::npos) {
        seen_ = output_.find(text, seen_) + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() >= until || !Pump(50)) return output_.find(text, seen_) != std::string::npos;
    }
  }

  // Waits for the program to end, reading the rest of its output; its exit status, or -1
  // when a signal ended it (or it did not end in time).
  int Wait(double seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Pump(50) && std::chrono::steady_clock::now() < until) {}
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= until) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        exited_ = true;
        return -1;
      }
      usleep(10000);
    }
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& Output() const { return output_; }
  // The output since the last text ReadUntil found.
  std::string Unseen() const { return output_.substr(seen_); }

 private:
  // Reads what is there, waiting up to ms; false at the end of the output.
  bool Pump(int ms) {
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return true;
    char buffer[8192];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n == 0) return false;
    if (n > 0) output_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  bool exited_ = false;
  std::string output_;
  size_t seen_ = 0;
};

// Runs the game on a script given as text, to its end: the exit status and all it printed.
struct Run {
  int status = -1;
  std::string out;
};
inline Run RunScript(const std::vector<std::string>& args, const std::string& script, double seconds = 120) {
  GameProcess game({args, {}, {}});
  game.Send(script);
  game.CloseInput();
  Run r;
  r.status = game.Wait(seconds);
  r.out = game.Output();
  return r;
}

// How many times text occurs in s.
inline size_t Count(const std::string& s, const std::string& text) {
  size_t n = 0;
  for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + text.size())) ++n;
  return n;
}

// From the logo to the first battle of the main road, two seconds in (its tutorial is up).
inline constexpr const char* kToTheFirstBattle =
    "wait-scene 4_Lobby 30\n"
    "tap Canvas/All/LobbyView/WorldMap\n"
    "wait-scene 7_Select 10\n"
    "tap Canvas/World/World_0/Chapter_1\n"
    "tap Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1\n"
    "wait-scene Gameplay_BKH 10\n"
    "wait 2\n";

// A terminal (a pty) for the game's standard input (Setup::terminal), typed at by the test.
class Terminal {
 public:
  Terminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    path_ = ptsname(master_);
  }
  ~Terminal() {
    if (master_ >= 0) close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  // The slave's path, empty when no terminal could be opened.
  const std::string& Path() const { return path_; }
  // False when the text could not be written whole.
  bool Type(const std::string& text) { return write(master_, text.data(), text.size()) == ssize_t(text.size()); }

 private:
  int master_ = -1;
  std::string path_;
};

}  // namespace apptest
