#pragma once

#include <string>

namespace game {

// The user's pictures folder by the XDG convention. It need not exist yet; empty when there is no home.
std::string picturesFolder();

}  // namespace game
