/*
 * Builds cards from layout files, puts them on the director's overlay and takes them off again.
 * The public show functions go through show(), then differ in how the card ends: by a button or
 * key, after a delay, or when its animation has run out. Those endings meet in
 * closeAfterAnimation(), where a timer watches the timeline, then releases the key, detaches the
 * card and calls onClosed. A strip has no such ending.
 */
#include "host/desktop/Card.h"

#include "Classes/util/Callback.h"
#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

constexpr const char* kFont = "font/Lobster 1.4.otf";
constexpr Color kInk{12, 100, 148};
constexpr int kFontSizes[] = {52, 44, 38, 32, 26};
constexpr float kToastSeconds = 2.5f;
constexpr const char* kClosing = "closing";

// The text in the largest letters that fit the box.
Label* fittedLabel(const std::string& text, Size box) {
  Label* label = nullptr;
  // The sizes run from large to small, so the first that fits is the largest that does. Only the
  // height is tested, as the box's width already goes into making the label.
  for (const int fontSize : kFontSizes) {
    label = Label::create(text, kFont, fontSize, static_cast<int>(box.width));
    if (!label || label->getContentSize().height <= box.height) return label;
  }
  // Not even the smallest size fitted. A label 200 high in a box 150 high is scaled by 0.75.
  label->setScale(box.height / label->getContentSize().height);
  return label;
}

}  // namespace

Card* Card::show(const std::string& name, Level level) {
  return createWith<Card>([&](Card& card) {
    card.layout_ = Layout::create("host/" + name + ".csb");
    // False here is what makes the show functions answer null.
    if (!card.layout_) return false;
    card.layout_->fitTo(visibleSize());
    card.addChild(card.layout_);
    card.setName(name);
    director().overlay().addChild(&card, level);
    return true;
  });
}

Card* Card::showDialog(const std::string& name, const std::string& message) {
  Card* card = show(name, kDialogs);
  if (!card) return nullptr;
  card->write(message);
  card->layout_->getTimeline()->play("in");
  card->onTap("close", [card] { card->dismiss(); });
  card->backKey_ = input().captureKeys([card](KeyEvent key) {
    if (!key.pressed) card->dismiss();
  });
  return card;
}

Card* Card::showToast(const std::string& message) {
  Card* card = show("toast", kToasts);
  if (!card) return nullptr;
  card->write(message);
  card->layout_->getTimeline()->play("in");
  card->runAction(act::after(kToastSeconds, [card] { card->dismiss(); }));
  return card;
}

Card* Card::showClip(const std::string& name) {
  Card* card = show(name, kDialogs);
  if (!card) return nullptr;
  // The empty handler holds the key and does nothing with it until closeAfterAnimation() resets
  // the subscription.
  card->backKey_ = input().captureKeys([](KeyEvent) {});
  card->closeAfterAnimation("play");
  return card;
}

Card* Card::showStrip(const std::string& name) { return show(name, kStrips); }

void Card::onTap(const std::string& widgetName, std::function<void()> tapped) {
  auto* widget = findByName<Widget>(widgetName);
  if (!widget) return;
  widget->setTouchCallback([tapped = std::move(tapped)](Widget*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) tapped();
  });
}

void Card::write(const std::string& message) {
  Node* box = findByName("message");
  // No text is written when the message is empty or the layout has no "message" node; the card
  // still shows.
  Label* label = box && !message.empty() ? fittedLabel(message, box->getContentSize()) : nullptr;
  if (!label) return;
  label->setName("text");
  label->setColor(kInk);
  label->setPosition(box->getContentSize().center());
  box->addChild(label);
}

void Card::dismiss() {
  // A running timer means that the card is already closing, so a second tap or key must not start
  // the animation over.
  if (!timers().has(kClosing)) closeAfterAnimation("out");
}

void Card::closeAfterAnimation(const std::string& animation) {
  layout_->getTimeline()->play(animation);
  timers().every(kClosing, 0, [this](float) {
    if (layout_->getTimeline()->isPlaying()) return;
    backKey_.reset();
    removeFromParent();
    callIfSet(onClosed);
  });
}

}  // namespace game
