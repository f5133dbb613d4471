#pragma once

#include <functional>
#include <string>

namespace game {

struct Mail {
  std::string subject;
  std::string body;
  std::string attachment;  // may be empty
};

// Opens the user's mail program without waiting for it. When that does not work, `failed` is called in a later frame.
void composeMail(const Mail& mail, std::function<void()> failed);

}  // namespace game
