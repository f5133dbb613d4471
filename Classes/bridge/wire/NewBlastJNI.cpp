/*
 * Forwards a single request to the host's doNewsBlast_always method; if that method was not found,
 * the call only logs the row's failure text.
 */
#include "Classes/bridge/wire/NewBlastJNI.h"

namespace game {
namespace {

constexpr HostMethod kNewsBlast{"doNewsBlast_always", "()V", "get MethodDoNewBlast id Failed!",
                                "NewBlastJNI::doNewsBlast() failed!"};

}  // namespace

NewBlastJNI::NewBlastJNI()
    : HostBridge({
          .classFailure = "get NewsBlast class Failed!",
          .objectFailure = "Cache Java Obj Failed!",
          .methods = {&kNewsBlast},
      }) {}

void NewBlastJNI::doNewsBlast() { call(kNewsBlast); }

}  // namespace game
