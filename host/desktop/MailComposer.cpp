#include "host/desktop/MailComposer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Timers.h"

namespace game {
namespace {

struct ComposerWatch : engine::Timers {};

// Starts a program found on the path. No shell sees the arguments, and its chatter stays off the game's terminal.
std::optional<pid_t> spawnQuietly(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&redirections, stream, "/dev/null", O_RDWR, 0);

  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirections);
  return error ? std::nullopt : std::optional(child);
}

}  // namespace

void composeMail(const Mail& mail, std::function<void()> failed) {
  std::vector<std::string> command{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
  if (!mail.attachment.empty()) command.insert(command.end(), {"--attach", mail.attachment});

  const auto composer = spawnQuietly(std::move(command));
  if (!composer) return engine::postToNextFrame(std::move(failed));

  // It may run for as long as the mail is being written.
  engine::lasting<ComposerWatch>().whileTrue("composer", [child = *composer, failed = std::move(failed)](float) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0) return true;
    if (status != 0) failed();
    return false;
  });
}

}  // namespace game
