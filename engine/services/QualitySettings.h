#pragma once

#include <cstdint>

namespace Engine {

enum class AnisotropicFiltering { Disable,
    Enable,
    ForceEnable };

// The graphics settings the quality levels change. They are kept here for a renderer to apply (the
// desktop one applies them); `revision()` grows with every change, so it can tell when to
// apply them again.
class QualitySettings {
public:
    // Mip levels dropped from every texture: 0 full size, 1 half size. Kept at or above 0.
    static int masterTextureLimit();
    static void setMasterTextureLimit(int limit);
    // Multisample count asked for (0 off). Kept within 0..8.
    static int antiAliasing();
    static void setAntiAliasing(int samples);
    static AnisotropicFiltering anisotropicFiltering();
    static void setAnisotropicFiltering(AnisotropicFiltering mode);
    // 0 no vertical sync, 1 every vertical blank, up to 4. Kept within 0..4.
    static int vSyncCount();
    static void setVSyncCount(int count);

    static std::uint64_t revision();
    static void reset();
};

}
