// private-home COMMAND [ARGS...]: runs a test that is not a program of ours
// (a script) with the private home every test program gets.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "tests/support/ToolCommandLine.h"

extern char** environ;

int main(int argc, char** argv) {
  ToolCommandLine line("usage: private-home COMMAND [ARGS...]\n", {.restAfterFirstArgument = true});
  if (std::optional<int> stop = line.Read(argc, argv)) return *stop;
  if (line.Arguments().empty()) return line.Refuse();
  char** command = argv + (argc - static_cast<int>(line.Arguments().size()));
  pid_t child = 0;
  if (int error = ::posix_spawnp(&child, command[0], nullptr, nullptr, command, environ)) {
    std::fprintf(stderr, "%s: %s\n", command[0], std::strerror(error));
    return 127;
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
