#pragma once

#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class GridView;

// Supplies a grid's items, decorates them and gives the feedback for a press. Item indexes count from 1.
class Adapter : public Ref {
 public:
  using Items = std::vector<RefPtr<Node>>;

  // The grid holds its adapter from here on.
  explicit Adapter(GridView* grid);

  // Replaces all items.
  virtual void setDatas(Items nodes);
  virtual void addDatas(Items nodes);
  virtual void addData(Node* node);
  virtual void refresh();
  virtual long getCount() const { return std::ssize(items_); }
  virtual bool isEmpty() const { return items_.empty(); }

  virtual void itemDown(Node* node);
  virtual void itemUp(Node* node);
  virtual void itemCancel(Node* node);
  // Runs for each item as it is added. A node that is shown again later has kept what was done to it here.
  virtual void itemView(Node* /*node*/, long /*index*/) {}
  virtual void itemRefresh(Node* /*node*/, long /*index*/) {}

 protected:
  const Items& items() const { return items_; }

 private:
  WeakPtr<GridView> grid_;
  Items items_;
};

// The place of `node` among `items`, from 1; -1 when it is not there.
long indexOfItem(const Adapter::Items& items, const Node* node);

}  // namespace game
