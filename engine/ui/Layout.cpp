/*
 * Builds a tree of widgets from a layout document, together with the timeline that animates it.
 * For each entry in "nodes", readWidget() makes a widget by its type, places it and recurses into
 * its children. Unknown types, directions and clip names end in reject(), which must not return,
 * as the code after it relies on a valid value. Once the layout is on stage, update() advances the
 * timeline.
 */
#include "engine/ui/Layout.h"

#include "engine/data/Field.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using MadeWidget = RefPtr<Widget>;

template <class T>
RefPtr<T> makePanel(const Field& field, bool clipsByDefault) {
  const auto panel = makeRef<T>();
  if (const Field* fill = field.find("colour")) panel->setFill(fill->color());
  // The caller picks the default because scroll views clip unless told not to, while plain panels
  // do not.
  panel->setClipping(field.flag("clip", clipsByDefault));
  return panel;
}

MadeWidget makeScrollView(const Field& field) {
  const std::string direction = field.text("direction", "horizontal");
  if (direction != "horizontal" && direction != "vertical") field["direction"].reject("is unknown");
  const auto view = makePanel<ScrollView>(field, true);
  view->setInnerSize(Size(field["inner"].pair()));
  view->setDirection(direction == "vertical" ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal);
  return view;
}

MadeWidget makeImageView(const Field& field) {
  const auto view = makeRef<ImageView>();
  view->setPicture(field["picture"].text());
  return view;
}

template <class T>
MadeWidget makeControl(const Field& field, const char* secondPicture) {
  const auto control = makeRef<T>();
  control->setPictures(field["picture"].text(), field.text(secondPicture, ""));
  return control;
}

MadeWidget makeEmitter(const Field& field) {
  // The emitter sits in a plain widget, which can take the pin, stretch and touch settings. The
  // holder is returned even when no emitter could be made, so its name and children still exist.
  const auto holder = makeRef<Widget>();
  if (ParticleSystem* emitter = ParticleSystem::create(field["file"].text())) {
    emitter->setPosition({0, 0});
    holder->addChild(emitter);
  }
  return holder;
}

MadeWidget makeWidget(const Field& field) {
  const std::string& type = field["type"].text();
  if (type == "panel") return makePanel<Panel>(field, false);
  if (type == "scroll") return makeScrollView(field);
  if (type == "image") return makeImageView(field);
  if (type == "button") return makeControl<Button>(field, "pressed");
  if (type == "check_box") return makeControl<CheckBox>(field, "selected");
  if (type == "particle") return makeEmitter(field);
  field["type"].reject("is unknown");
}

void place(Widget& widget, const Field& field) {
  const Pose pose = Pose::read(field);
  widget.setPosition(pose.position);
  widget.setRotation(pose.rotation);
  widget.setScaleXY(pose.scale);
  // A pose holds opacity as a share and a node holds it up to 255, so 0.2 becomes 51.
  widget.setOpacity(mix(0, 255, pose.opacity));
  // Without a "size" the widget keeps the one it has, which for a loaded picture is the picture's.
  // That is why the picture is set before this runs.
  widget.setContentSize(Size(field.pair("size", widget.getContentSize().extent())));
  widget.setAnchor(field.pair("anchor", kAnchorCenter));
  widget.setPin(field.pair("pin", kAnchorCenter));
  widget.setStretch(field.pair("stretch", {0, 0}));
  widget.setZOrder(static_cast<int>(field.number("z", 0)));
  if (const Field* margin = field.find("margin")) {
    const auto& sides = margin->items(4);
    // The four numbers run left, top, right, bottom, in the order Margin declares them.
    widget.setMargin({sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()});
  }
}

MadeWidget readWidget(const Field& field) {
  const MadeWidget widget = makeWidget(field);
  widget->setName(field["name"].text());
  // This must come before the children are added. Setting a scroll view's size fits its inner
  // area, which would shift and stretch children that were already there.
  place(*widget, field);
  widget->setVisible(field.flag("visible", true));
  widget->setCascadesColor(field.flag("cascade", false));
  // The default is what the type chose for itself: on for buttons, check boxes and scroll views,
  // off for the rest.
  widget->setTouchEnabled(field.flag("touchable", widget->isTouchEnabled()));
  if (const Field* sound = field.find("sound")) {
    const auto audio = makeRef<AudioComponent>(sound->text());
    audio->setName(widget->getName() + "_Audio");
    widget->addChild(audio);
  }
  for (const Field& child : field.list("children")) widget->addChild(readWidget(child));
  return widget;
}

}  // namespace

Layout* Layout::create(const std::string& path) {
  const auto text = files().read(path);
  return text ? parse(*text, path) : nullptr;
}

Layout* Layout::parse(std::string_view text, const std::string& path) {
  return createWith<Layout>(
      [&](Layout& layout) { return readDocument(path, text, [&](const Field& root) { layout.read(root, path); }); });
}

void Layout::read(const Field& root, const std::string& path) {
  setAnchor(kAnchorBottomLeft);
  // Set before the nodes are read, because their positions are meant for this size and fitTo()
  // later measures growth from it.
  setContentSize(kDesignSize);
  for (const Field& node : root["nodes"].items()) addChild(readWidget(node));
  // The timeline records names and rest poses from the tree as it stands, so the nodes must be in
  // place first, and the opening clips must not have moved them yet.
  timeline_ = makeRef<Timeline>(*this, Clip::readAll(root), path);
  for (const Field& name : root.list("opening")) {
    const Clip* clip = Clip::find(timeline_->clips_, name.text());
    if (!clip) name.reject("names an unknown clip");
    // This poses the nodes without starting a playhead, so isPlaying() stays false. Where two
    // opening clips set the same property, the later one wins.
    timeline_->show(*clip, 0);
  }
}

void Layout::onEnter() {
  Panel::onEnter();
  scheduleUpdate();
}

}  // namespace engine
