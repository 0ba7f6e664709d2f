// A program that a test runs beside itself. It is killed, without warning, when this is destroyed.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace ember {

// Runs a child program that reads its input from one file and prints to another, both in a
// temporary folder of its own. Await and Finish poll the output or the child's state and give up
// after four minutes. HasEnded collects the exit status once and keeps it, so the destructor
// signals only a child that has not been collected.
class Process {
 public:
  using Arguments = std::vector<std::string>;

  Process(std::string program, Arguments arguments, const std::string& input = "") {
    const std::filesystem::path inputFile = folder_.Path() / "input";
    std::ofstream(inputFile) << input;
    std::vector<char*> words = {program.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile_.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Sharing one open file gives both streams one write position, so neither overwrites the
    // other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&id_, program.c_str(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // A throw here skips the destructor, which would otherwise signal process 0, meaning the
    // caller's whole process group.
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
  }

  ~Process() {
    if (HasEnded()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  pid_t Id() const { return id_; }
  std::string Output() const { return ReadFile(outputFile_).value_or(""); }

  // Whether it prints this before it ends.
  bool Await(std::string_view text) {
    const auto printed = [&] { return Output().find(text) != std::string::npos; };
    WaitUntil([&] { return printed() || HasEnded(); });
    // Looks once more, for the text may come between the last look and the end.
    return printed();
  }

  // 0 if it ends by itself, with success.
  int Finish() {
    WaitUntil([this] { return HasEnded(); });
    // -1 means that it was still running when the wait ran out. Otherwise this is the raw wait
    // status, so on Linux an exit code of 1 gives 256.
    return status_.value_or(-1);
  }

 private:
  bool HasEnded() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
  }

  static void WaitUntil(const auto& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (!holds() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  TemporaryFolder folder_;
  std::filesystem::path outputFile_ = folder_.Path() / "output";
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace ember
