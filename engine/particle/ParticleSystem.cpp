/*
 * Creates, moves and draws the particles that a recipe describes. Each update ages and moves the
 * living, removes those whose time is up and then bears new ones; draw works out size, opacity,
 * sway and rotation from a particle's age, so these need no stepping. A particle keeps its
 * birthplace apart from its offset, which lets draw decide whether it follows the node.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& path) {
  const auto text = files().read(path);
  const auto recipe = text ? ParticleRecipe::parse(*text, path) : std::nullopt;
  ParticleSystem* system = recipe ? create(*recipe) : nullptr;
  if (system) system->path_ = path;
  return system;
}

ParticleSystem* ParticleSystem::create(ParticleRecipe recipe) {
  return createWith<ParticleSystem>([&](ParticleSystem& system) {
    system.texture_ = textures().load(recipe.picture);
    system.setPosition(recipe.position);
    // The burst is owed from the start, so the first update bears it together with whatever the
    // rate adds.
    system.due_ = recipe.burst;
    // Moved last, because the lines above still read the recipe.
    system.recipe_ = std::move(recipe);
    return system.texture_ != nullptr;
  });
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
  // Moving comes before bearing so that new particles are first drawn at age 0, where they were
  // born.
  move(seconds);
  emit(seconds);
  // Kept as the last act of the update, so nothing here touches the node once it has left its
  // parent.
  if (removesWhenFinished_ && !isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleSystem::move(float seconds) {
  // Exponential decay makes drag independent of the step length: two half steps slow a particle as
  // much as one whole step. No drag gives a factor of 1.
  const float kept = std::exp(-recipe_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + recipe_.gravity * seconds;
    particle.offset += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
  if (isEmitting()) due_ += recipe_.rate * seconds;
  elapsed_ += seconds;
  // Fractions carry over. At a rate of 50 and 60 updates a second, the first adds 0.83 and bears
  // none; the second reaches 1.67, bears one and keeps 0.67.
  const float whole = std::floor(due_);
  due_ -= whole;
  // The whole part has already been taken off due_, so births beyond the limit are lost and do not
  // pile up for later.
  const int births = std::min(static_cast<int>(whole), kMostParticles - getParticleCount());
  for (int i = 0; i < births; ++i) particles_.push_back(bear());
}

ParticleSystem::Particle ParticleSystem::bear() const {
  const auto& colors = recipe_.colors;
  const Transform aim = placement({0, 0}, recipe_.direction.draw());
  // Braced initialisers run in the order written, so the random draws have a fixed sequence;
  // reordering them changes what a replayed run looks like.
  return {.birthplace = getPosition(),
          .offset = recipe_.area * Vec2{randomBetween(-0.5f, 0.5f), randomBetween(-0.5f, 0.5f)},
          .velocity = transformPoint(aim, {0, recipe_.speed.draw()}),
          .age = 0,
          .life = recipe_.life.draw(),
          .size = recipe_.size.draw(),
          .rotation = recipe_.rotation.draw(),
          .spin = recipe_.spin.draw(),
          .sway = recipe_.sway.draw(),
          .swayRate = recipe_.swayRate.draw(),
          .swayPhase = randomBetween(0, 1),
          .color = colors.empty() ? kWhite : colors[randomBelow(static_cast<int>(colors.size()))]};
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) {
  if (renderer.isDropping()) return;
  const Material material{texture_, recipe_.additive ? kBlendAdditive : kBlendPremultiplied};
  const Rect picture = Rect::around({0, 0}, texture_->size());
  // Birthplaces are in the parent's space. If the node has since shifted from 10 to 30, one at 10
  // becomes -20 here, and the node's own transform puts it back at 10. Attached particles skip
  // this and travel with the node.
  const Transform fromParent = inverted(getNodeToParentTransform());

  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    // Phase and rate count full turns, so a rate of 1 swings once a second. The sway is added to
    // the drawn position only and never builds up in the offset.
    const float swing = 2 * std::numbers::pi_v<float> * (particle.swayPhase + particle.swayRate * particle.age);
    Vec2 position = particle.offset + Vec2(particle.sway * std::sin(swing), 0);
    if (!recipe_.attached) position += transformPoint(fromParent, particle.birthplace);
    // Sizes are widths: a size of 32 with a picture 64 wide scales by 0.5, and the height keeps
    // its proportion.
    const float scale = particle.size * recipe_.sizes.at(share) / picture.size.width;
    const Transform placed = placement(position, particle.rotation + particle.spin * particle.age, Vec2(scale));
    const Color color = particle.color.withAlpha(mix(0, 255, recipe_.opacities.at(share))) * getColor();
    renderer.drawRect(material, toTarget * placed, picture, color);
  }
}

}  // namespace engine
