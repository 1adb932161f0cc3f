#pragma once

/// The steps of the first-load tutorial at which the player acts. At all others the advisor speaks.
namespace varnholt::tutorial {

inline constexpr int houseStep = 3;
inline constexpr int businessStep = 6;
inline constexpr int roadStep = 9;
inline constexpr int decorationStep = 12;

constexpr bool isBuildStep(int step) {
    return step == houseStep || step == businessStep || step == decorationStep;
}

constexpr bool isActionStep(int step) {
    return isBuildStep(step) || step == roadStep;
}

}  // namespace varnholt::tutorial
