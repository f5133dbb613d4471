#pragma once

#include <map>
#include <string>

#include "Classes/depends/component/gridview/Adapter.h"

namespace game {

// Shows one category of items at a time, and remembers and frames the chosen item of each.
class IAPAdapter : public Adapter {
 public:
  static constexpr int kSelectionTag = 10;

  // With an empty picture path the adapter neither shows nor remembers a choice.
  static IAPAdapter* create(GridView* grid, std::string selectionPicture);
  IAPAdapter(GridView* grid, std::string selectionPicture);

  // Shows a category. The first time, its first item counts as chosen.
  void setData(Items nodes, std::string itemType);
  const std::string& getType() const { return itemType_; }
  // Moves the frame to this item; an index outside the list hides it.
  void setChoose(long index);
  // Moves the frame to the item remembered for this category.
  void defaultChoose();
  // Makes an item the chosen one of a category that need not be on show.
  void rememberChoice(const std::string& itemType, long index) { chosen_[itemType] = index; }

  void itemView(Node* node, long index) override;

 protected:
  // Adds a picture at `place`, a fraction of the item's size, unless the item has a child with that tag.
  static Node* addOverlay(Node& item, const std::string& picture, Vec2 place, int zOrder, int tag);

 private:
  std::string selectionPicture_;
  std::string itemType_;
  std::map<std::string, long> chosen_;
};

}  // namespace game
