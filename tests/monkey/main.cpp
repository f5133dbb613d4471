/*
 * Reads the options, lets one Monkey play with the game whole or with one asset damaged, and turns
 * the outcome into an exit code. A Finding ends the run with a report, a screenshot named after
 * the seed and a line that tells where it happened.
 */
#include <CLI/CLI.hpp>

#include "tests/monkey/Monkey.h"

int main(int argc, char** argv) {
  using game::Monkey;
  const std::map<std::string, Monkey::Damage> damages = {
      {"empty", Monkey::Damage::Empty}, {"half", Monkey::Damage::Half}, {"missing", Monkey::Damage::Missing}};
  std::vector<std::string> scenes = {Monkey::kLogo};
  for (const auto& leg : game::tour::legs()) scenes.push_back(leg.name);
  unsigned seed = 1;
  long frames = 20'000;
  std::string spoiled, damage = "empty";

  CLI::App parser("Plays the game like a toddler. POOLPARTY_VERBOSE=1 shows the log.");
  parser.add_option("--seed", seed, "The same seed gives the same run");
  parser.add_option("--frames", frames, "Play at least this many frames");
  // The check holds a copy of the full list, because the option itself writes the chosen scenes
  // into the vector.
  parser.add_option("--scene", scenes, "Start only from these scenes")->check(CLI::IsMember(std::vector(scenes)));
  auto* spoil = parser.add_option("--spoil", spoiled, "Play with this asset damaged");
  parser.add_option("--damage", damage, "What is left of it")->check(CLI::IsMember(damages))->needs(spoil);
  // Returns from main on a bad option or a call for help, before a Monkey exists.
  CLI11_PARSE(parser, argc, argv);

  Monkey monkey(seed, scenes);
  try {
    spoiled.empty() ? monkey.play(frames) : monkey.playWithout(spoiled, damages.at(damage), frames);
  } catch (const Monkey::Finding& finding) {
    monkey.report();
    monkey.saveShot(engine::format("monkey/%u", seed));
    std::printf("Seed %u, %s: %s\n", seed, monkey.whereabouts().c_str(), finding.what.c_str());
    return EXIT_FAILURE;
  }
  monkey.report();
  return EXIT_SUCCESS;
}
