#pragma once

#include "Classes/depends/module/makeup/SpaLayer.h"
#include "tests/support/WidgetTest.h"

namespace game {

// The cells in which the rows of a fixture table differ.
struct ToolRow {
  std::string logic = "Logic_7", bone = "skin", target;
  int page = 1;
  std::string tag;
  std::string effects = "DefaultShadow_8,BeforeEffect_None,UsingShadow_5,AfterShadow_4,Click_1";
};

// Tool tables of square tools, which are held by their middle and act there, and a model to use them on.
class ToolTest : public WidgetTest {
 protected:
  static constexpr float kTrayHeight = 200, kMargin = 50;
  // The model's bones, each with a red square: "skin" off her origin, and two spots that overlap.
  static constexpr Vec2 kModel{320, 600}, kSkin{220, 700}, kSpot1{420, 500}, kSpot2{480, 500}, kNowhere{600, 900};

  // A spa layer that keeps a diary, and refuses the tools whose tag is `refused`.
  struct Salon : SpaLayer {
    using SpaLayer::changeBoneSkin, SpaLayer::fadeBoneSkinIn, SpaLayer::fadeBoneSkinOut, SpaLayer::hideBone;

    void open(const std::string& table) {
      initWithNoFile();
      resetToolManager();
      ToolManager::getInstance()->setToolClickCallback([this](Tool*) { note("tap"); });
      tray = loadTools(table, kTrayHeight, kMargin);
      tray->setPosition(tray->getContentSize().center());
      addToUILayer(tray);
    }
    void initModel() override { addToContentLayer(model = createModel()); }
    void replaceModel() override {}
    void preHideModel() override {}
    bool touchTool(Tool* tool) override { return tool->getToolTag() != refused; }
    void toolCanNotUse(Tool*) override { note("refused"); }
    void toolEnd(Tool*) override { note("end"); }
    void logicBegin(const Event&) override { note("down"); }
    void toolBegin(Tool* tool) override {
      note("begin");
      if (refusesAtBegin) refused = tool->getToolTag();
      SpaLayer::toolBegin(tool);
    }
    void logicDone(const Event& event) override { note("done:" + event.payload<LogicData>()->name); }
    void pageChange(long page) override {
      note("page" + std::to_string(page));
      SpaLayer::pageChange(page);
    }

    std::function<void(const std::string&)> note;
    std::string refused = "locked";
    bool refusesAtBegin = false;
  };

  ToolTest() {
    writeFile("hum.mp3", "hum");
    writePicture("brush.png", {20, 20}, kWhite);
    writePicture("red.png", {100, 100}, kRed);
    writePicture("green.png", {100, 100}, kGreen);
    armatures().load(writeFile("client.ExportJson", R"({"name": "client", "clips": [], "bones": [
      {"name": "skin", "at": [-100, 100], "displays": [{"picture": "red.png"}]},
      {"name": "spot_2", "at": [160, -100], "displays": [{"picture": "red.png"}]},
      {"name": "spot_1", "at": [100, -100], "displays": [{"picture": "red.png"}]}]})"));
  }

  void TearDown() override {
    WidgetTest::TearDown();
    ToolManager::releaseManager();
  }

  static Armature* createModel() {
    Armature* model = Armature::create("client");
    model->setPosition(kModel);
    return model;
  }

  std::string writeTable(const std::vector<ToolRow>& rows) {
    std::string table =
        "tag,page,logic,boneName,targetPath,defaultEffect,beforeEffect,usingEffect,afterEffect,clickEffect,"
        "defaultImg,selectImg,useImg,brushPath,soundLoop,dragPoint,responsePoint\n";
    for (const ToolRow& row : rows) {
      table += format(R"(%s,%d,%s,"%s",%s,%s,red.png,red.png,red.png,brush.png,hum.mp3,"{0.5,0.5}","{0.5, 0.5}")",
                      row.tag.c_str(), row.page, row.logic.c_str(), row.bone.c_str(), row.target.c_str(),
                      row.effects.c_str()) +
               "\n";
    }
    return writeFile(format("tools%d.csv", ++tables_), table);
  }

  // In place of the salon before, if any.
  void openSalon(const std::vector<ToolRow>& rows) {
    if (salon_) salon_->removeFromParent();
    salon_ = autorelease(makeRef<Salon>());
    salon_->note = [this](const std::string& event) { note(event); };
    salon_->open(writeTable(rows));
    put(salon_.get());
    runFrames();
    heard();
  }

  ToolPageControl* tray() const { return salon_->getTray(); }
  Tool* tool(long index = 1) const { return tray()->getTool(tray()->getCurPageIndex(), index); }
  static bool isHumming() { return !Audio::instance().loopingEffects().empty(); }

  // Leaves the finger down, with the tool at `point`.
  void takeOut(Tool* taken, Vec2 point) {
    touchDown(centerOf(taken));
    touchMove(centerOf(taken) + Vec2(0, 20));
    touchMove(point);
  }
  // Lifts the finger and waits for the tool to be back.
  void putBack() {
    touchUp();
    runSeconds(0.6f);
  }

  WeakPtr<Salon> salon_;

 private:
  int tables_ = 0;
};

}  // namespace game
