/*
 * Keeps one process-wide set of graphics values behind static accessors. Each setter brings a
 * number into its range, stores it and raises the revision, even when the value stays the same, so
 * a new revision does not prove that a value differs.
 */
#include "engine/services/QualitySettings.h"

#include <algorithm>

namespace Engine {

namespace {

    struct QualityState {
        int textureLimit { 0 };
        int antiAliasing { 0 };
        AnisotropicFiltering anisotropic { AnisotropicFiltering::Enable };
        int vSync { 1 };
        std::uint64_t revision { 0 };
    };

    QualityState& quality()
    {
        static QualityState state;
        return state;
    }

}

int QualitySettings::masterTextureLimit() { return quality().textureLimit; }
void QualitySettings::setMasterTextureLimit(int limit)
{
    quality().textureLimit = std::max(0, limit);
    ++quality().revision;
}
int QualitySettings::antiAliasing() { return quality().antiAliasing; }
void QualitySettings::setAntiAliasing(int samples)
{
    quality().antiAliasing = std::clamp(samples, 0, 8);
    ++quality().revision;
}
AnisotropicFiltering QualitySettings::anisotropicFiltering() { return quality().anisotropic; }
void QualitySettings::setAnisotropicFiltering(AnisotropicFiltering mode)
{
    quality().anisotropic = mode;
    ++quality().revision;
}
int QualitySettings::vSyncCount() { return quality().vSync; }
void QualitySettings::setVSyncCount(int count)
{
    quality().vSync = std::clamp(count, 0, 4);
    ++quality().revision;
}
std::uint64_t QualitySettings::revision() { return quality().revision; }
void QualitySettings::reset()
{
    auto next = quality().revision + 1;
    // This assignment also sets the revision to 0, so the next number is taken beforehand and put
    // back after: a reset at revision 7 leaves 8, and a reader that remembers 7 still notices it.
    quality() = QualityState {};
    quality().revision = next;
}

}
