# add_monkey_run(<name> <arguments>...)
function(add_monkey_run name)
  add_test(NAME ${name} COMMAND poolparty-monkey ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT LP_NUM_THREADS=0)
endfunction()

# add_bad_asset_run(<name> <scene> <damage> <asset>)
function(add_bad_asset_run name scene damage asset)
  add_monkey_run(BadAsset.${name} --scene ${scene} --frames 0 --damage ${damage} --spoil ${asset})
endfunction()

if(POOLPARTY_SANITIZE)
  # Between them these start from every scene, on all three screen shapes.
  add_monkey_run(Monkey.Hub --seed 1 --frames 12000 --scene logo home map)
  add_monkey_run(Monkey.Workshop --seed 2 --frames 20000 --scene workshop)
  add_monkey_run(Monkey.Spas --seed 3 --frames 16000 --scene backspa makeup)
  add_monkey_run(Monkey.DressUpAndPhoto --seed 4 --frames 12000 --scene dressup photo)
  add_monkey_run(Monkey.PoolGames --seed 5 --frames 20000 --scene pool balloon)
else()
  add_test(NAME Monkey.SameSeedSameRun
    COMMAND sh -c "run() { \"$0\" --seed 6 --frames 12000; }; first=$(run) && test \"$first\" = \"$(run)\""
      $<TARGET_FILE:poolparty-monkey>)
  set_tests_properties(Monkey.SameSeedSameRun PROPERTIES ENVIRONMENT LP_NUM_THREADS=0)

  add_bad_asset_run(SceneLayout dressup missing ui/dress.csb)
  add_bad_asset_run(Hud pool half ui/btn_2.csb)
  add_bad_asset_run(Dialog home missing ui/popup.csb)
  add_bad_asset_run(ToolTable backspa half content/backspa/backspa.csv)
  add_bad_asset_run(Model backspa empty "animation/backspa/back spa.ExportJson")
  add_bad_asset_run(Opponent balloon missing "animation/waterballoon/Water Balloon1/Water Balloon1.ExportJson")
  add_bad_asset_run(Particle photo half particle/particle4.plist)
  add_bad_asset_run(Tool workshop empty content/bikinidesgin/tools/iron_s.png)
  add_bad_asset_run(Music home empty sound/bg/bgm_home.mp3)
endif()
