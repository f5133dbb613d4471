#pragma once

#include "Classes/scene/common/ToolRange.h"

// The tools that the makeup scene treats specially, by their places in the tool table.
namespace game::makeup {

inline constexpr int kWashingPage = 1, kEyeMaskPage = 2, kLastPage = 17;

inline constexpr ToolRange kCleansers{kWashingPage, 1, 3};
inline constexpr ToolRange kSprayer{kWashingPage, 4};
inline constexpr ToolRange kEyeMasks{kEyeMaskPage, 1, 4};
inline constexpr ToolRange kFreckleMask{3, 1};
inline constexpr ToolRange kPowder{4, 1};
inline constexpr ToolRange kLensCase{5, 1};
inline constexpr ToolRange kLashWands{5, 6, 9};  // the present table has none
inline constexpr ToolRange kLiners{6, 2, 3};
inline constexpr ToolRange kBrowPencil{7, 2};
inline constexpr ToolRange kBrows{7, 2, 5};
inline constexpr ToolRange kShadowBrush{8, 2};
inline constexpr ToolRange kShadows{8, 2, 3};
inline constexpr ToolRange kLashStyles{9, 1, 4};
inline constexpr ToolRange kLashColours{10, 4, 11};
inline constexpr ToolRange kFirstFacePaint{13, 2};
inline constexpr ToolRange kFacePaints{13, 2, 5};
inline constexpr ToolRange kRougeColours{14, 3, 10};
inline constexpr ToolRange kLipRemover{15, 1};
inline constexpr ToolRange kLipColours{15, 3, 10};
inline constexpr ToolRange kHair{16, 1};
inline constexpr ToolRange kHeadwear{16, 2};
inline constexpr ToolRange kJewellery{kLastPage, 1, 2};
inline constexpr ToolRange kNext{kLastPage, 3};

inline constexpr ToolRange kGridTools[] = {kLensCase, kLiners, kBrows, kShadows, kHair, kHeadwear, kJewellery};
// The first tool of each of these pages closes the grid.
inline constexpr int kFirstPaintPage = 6, kLastPaintPage = 13;

}  // namespace game::makeup
