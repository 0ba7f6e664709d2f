/*
 * Wraps whole-file access, scratch folders, child processes and threads. Run sends the child's
 * output to a log in a ScratchFolder and reads it back with ReadFile once the child has ended,
 * before the folder goes out of scope. RunInParallel holds back the errors of its jobs until the
 * workers have been joined, then throws them as one.
 */
#include "bake/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace ember::bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // A stream that did not open gets an empty buffer, and the read below then fails on it. An empty
  // file reads zero bytes and succeeds.
  std::string content(stream ? fs::file_size(file) : 0, '\0');
  if (!stream.read(content.data(), std::ssize(content)))
    throw BakeError("cannot read {}", file.string());
  return content;
}

void WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream stream(file, std::ios::binary);
  stream << content;
  // Closing flushes what is still buffered, so the test below also catches a disk that filled up
  // late.
  stream.close();
  if (!stream) throw BakeError("cannot write {}", file.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == extension) files.push_back(file);
  }
  // The order in which a directory is walked is unspecified; sorting makes it repeatable.
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
  std::string name = parent / "scratch-XXXXXX";
  if (!mkdtemp(name.data())) throw BakeError("cannot make a folder in {}", parent.string());
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string Run(const Command& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  const ScratchFolder scratch;
  const fs::path log = scratch / "log";
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // This must follow the opening of the log, since it copies that descriptor. Both streams then
  // share one file offset and do not overwrite each other.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw BakeError("cannot run {}: {}", command[0], std::strerror(error));

  int status = 0;
  // A status of 0 means a normal exit with code 0; a signal or any other code counts as failure.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string printed = ReadFile(log);
  // If there is nothing but newlines the search gives npos, and npos + 1 wraps to 0, which erases
  // everything.
  printed.erase(printed.find_last_not_of('\n') + 1);
  if (!succeeded) throw BakeError("{} failed: {}", command[0], printed);
  return printed;
}

void RunInParallel(const Jobs& jobs) {
  std::vector<std::string> errors(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one worker, so each slot of `errors` has one writer
    // and needs no lock.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  // hardware_concurrency may return 0 when the number is unknown.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  std::erase(errors, "");
  if (!errors.empty()) throw BakeError("{}", fmt::join(errors, "\n"));
}

}  // namespace ember::bake
