/*
 * Checks which items a reward table locks, how the audio switches affect sound, and how a keyed
 * store treats repeated inserts. The reward tests write a small CSV table, load it, then compare
 * locks and earned ids before and after a reward. The audio tests drive the wrapper and read the
 * outcome from the engine's audio object and from the paths an observer recorded. The reward
 * manager and both audio objects are singletons, so their state is not tied to a fixture.
 */
#include "Classes/bridge/DataManager.h"
#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/bridge/RewardManager.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

class RewardManagerTest : public EngineTest {
 protected:
  void load(const std::string& rows) {
    rewards.initReward(writeFile("rewards.csv", "Range,RewardId,ImgName\n" + rows));
  }

  Texts earned() {
    Texts ids;
    rewards.getAllRewardedId(&ids);
    return ids;
  }

  RewardManager& rewards = *RewardManager::getInstance();
};

TEST_F(RewardManagerTest, AnItemIsLockedUntilAnyEntryThatCoversItIsEarned) {
  // Items 3 and 4 wait for early, while 4, 5 and 7 wait for late, so either product opens 4. The
  // row without an id covers 1 to 9 but locks nothing, which leaves 1, 2 and 6 open.
  load("\"{3,4}\",early,hat\n\"{1,9}\",,hat\n\"{4, 5}\",late,hat\n\"{7,7}\",late,hat\n{2},late,shoe\n");
  const auto locks = [&] {
    std::string row;
    for (int item = 1; item <= 7; ++item) row += rewards.isRewarded("hat", item) ? '.' : 'x';
    return row;
  };
  EXPECT_EQ(locks(), "..xxx.x");
  EXPECT_TRUE(rewards.isRewarded("shoe", 2)) << "a malformed range covers nothing";
  EXPECT_EQ(rewards.findProductByName("shoe"), rewards.findProduct("late"));

  // Indexes count products from 1, not rows: early is 1 and late is 2, however many rows name it.
  // Item 3 still waits for early.
  rewards.rewardByIndex(2);
  EXPECT_EQ(locks(), "..x....");
  EXPECT_FALSE(rewards.isPackageRewarded(1));
  EXPECT_TRUE(rewards.isPackageRewarded(3)) << "there is no third entry";

  rewards.unRewardById("late");
  EXPECT_EQ(locks(), "..xxx.x");
}

TEST_F(RewardManagerTest, LinksAreEarnedTooEvenInACircleOrBesideABadOne) {
  // A braced list in the image column links to other entries by place, counted from 1. Earning a
  // reports 9 and goes on to 2, b leads to 3, and c points back to 1 and to itself, which must not
  // loop. Nothing links to d.
  load(",a,\"{9, 2}\"\n,b,{3}\n,c,\"{1,3}\"\n,d,hat\n");
  rewards.rewardById("a");
  EXPECT_EQ(earned(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(takeFailures(), Texts{"invalid pkg index."});
}

TEST_F(RewardManagerTest, ABadRangeCoversNothingAndALinkIsAWholeNumber) {
  load(
      "\"{a,5}\",a,hat\n\"{2,5x}\",b,shoe\n\"{1,2,3}\",c,bag\n\"{ 2 , 3 }\",d,bow\n"
      ",e,\"{2e1, +3,x4,-1}\"\n");
  for (const char* key : {"hat", "shoe", "bag"})
    for (int item = 1; item <= 6; ++item) EXPECT_TRUE(rewards.isRewarded(key, item)) << key << item;
  EXPECT_FALSE(rewards.isRewarded("bow", 2));

  // 2e1 is entry 2, not entry 20; x4 is no number.
  rewards.rewardById("e");
  EXPECT_EQ(earned(), (Texts{"b", "c", "e"}));
  EXPECT_EQ(takeFailures(), (Texts{"invalid pkg index.", "invalid pkg index."}));
}

TEST_F(RewardManagerTest, WithoutATableNothingIsLockedOrEarned) {
  load("\"{1,1}\",hat1,hat\n");
  // Loading drops the old table even when the new one can't be read, so the hat that was locked is
  // open afterwards.
  rewards.initReward("nowhere.csv");
  EXPECT_EQ(timesLogged("old reward information will be cleared."), 1);
  EXPECT_TRUE(rewards.isRewarded("hat", 1));

  takeFailures();
  rewards.rewardById("hat1");
  EXPECT_FALSE(rewards.isPackageRewarded("hat1"));
  EXPECT_EQ(takeFailures(), Texts{"No Reward Prouct id named hat1"});
}

class PWAudioUtilTest : public EngineTest {
 protected:
  PWAudioUtilTest() {
    audio.setObserver([this](const std::string& path) { started.push_back(path); });
  }
  // The audio object outlives the fixture, so the observer, which captured this, must be removed
  // here.
  ~PWAudioUtilTest() override { audio.setObserver(nullptr); }

  Audio& audio = Audio::instance();
  PWAudioUtil& util = *PWAudioUtil::getInstance();
  const std::string tune = writeFile("tune.mp3", "a"), song = writeFile("song.mp3", "b");
  Texts started;
};

TEST_F(PWAudioUtilTest, MusicRestartsOnlyForAnotherTrack) {
  for (const std::string& path : {tune, tune, song, std::string()}) util.playBackGroundMusic(path);
  EXPECT_EQ(started, (Texts{tune, song}));
  EXPECT_EQ(audio.musicState(), Audio::MusicState::Stopped);
}

TEST_F(PWAudioUtilTest, TheMasterSwitchSilencesEverythingAndRemembersTheTrack) {
  util.playBackGroundMusic(tune);
  util.playEffect(tune, true);
  util.switchAllAudio();
  EXPECT_TRUE(audio.loopingEffects().empty());
  EXPECT_FALSE(settings().getBool(KEY_ALL_AUDIO, true));

  // While the switch is off a new track is remembered but not played, so switching on starts song
  // rather than tune.
  util.playBackGroundMusic(song);
  EXPECT_EQ(util.playEffect(tune), kNoSound);
  EXPECT_EQ(audio.musicPath(), "");

  util.switchAllAudio();
  EXPECT_EQ(audio.musicPath(), song);
}

TEST_F(PWAudioUtilTest, TheVoiceSwitchMutesAndFreezesTheVolumes) {
  // Volumes are capped at 1, so 1.7 comes back as 1. The 0.5 set while muted is ignored, and 0.25
  // returns.
  util.setBgMusicVolume(1.7f);
  util.setEffectMusicVolume(0.25f);
  util.switchAllAudioByVoice();
  util.setEffectMusicVolume(0.5f);
  util.loadAudioConfig();
  EXPECT_FALSE(util.getAudioState());
  EXPECT_EQ(audio.musicVolume() + audio.effectsVolume(), 0);
  EXPECT_NE(util.playEffect(tune), kNoSound);

  util.switchAllAudioByVoice();
  EXPECT_EQ(audio.musicVolume(), 1);
  EXPECT_EQ(audio.effectsVolume(), 0.25f);
}

TEST_F(PWAudioUtilTest, ClosingForgetsTheTrackAndOpeningStartsNothing) {
  util.playBackGroundMusic(tune);
  util.closeAllAudio();
  util.openAllAudio();
  EXPECT_EQ(audio.musicPath(), "");
  util.playBackGroundMusic(tune);
  EXPECT_EQ(audio.musicPath(), tune);
}

TEST_F(PWAudioUtilTest, ARandomEffectNeedsAList) {
  util.playRandomEffect({});
  util.playRandomEffect({song});
  EXPECT_EQ(started, Texts{song});
}

using DataManagerTest = EngineTest;

TEST_F(DataManagerTest, OnlyTheOverridingInsertReplaces) {
  DataManager data;
  EXPECT_TRUE(data.getData("a", "b_c").isNull());
  data.insertDataNotOverrideOriginData("a", "b_c", 1);
  // The two names are joined with an underscore, so this pair gives the same key, a_b_c, as the
  // one above.
  data.insertDataNotOverrideOriginData("a_b", "c", 2);
  EXPECT_EQ(data.getData("a", "b_c"), Value(1));
  EXPECT_EQ(timesLogged("data already exist for key:a_b_c"), 1);
  data.insertDataOverrideOriginData("a_b", "c", 3);
  EXPECT_EQ(data.getData("a", "b_c"), Value(3));
}

}  // namespace
}  // namespace game
