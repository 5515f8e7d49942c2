/*
 * Sets the mode and texture size of the water surface on the same object, at creation and again on
 * each call to setQuality.
 */
#include "world/WaterQualityController.h"

#include "app/GameManager.h"

void WaterQualityController::Water(Engine::WaterSurface* water) { m_water = water ? water->refAs<Engine::WaterSurface>() : Engine::WeakRef<Engine::WaterSurface>(); }

void WaterQualityController::onCreate()
{
    Water(getComponent<Engine::WaterSurface>());
    WaterQuality quality = WaterQuality::High;
    if (GameManager* gm = GameManager::instance(); gm && gm->quality)
        quality = gm->quality->WaterQuality;
    setQuality(quality);
}

void WaterQualityController::setQuality(WaterQuality quality)
{
    // The reference is weak, so this is null when the object has no surface or the surface is
    // gone, and the call then changes nothing.
    Engine::WaterSurface* water = m_water.get();
    if (!water)
        return;
    using Mode = Engine::WaterSurface::WaterMode;
    switch (quality) {
    case WaterQuality::High:
        water->waterMode = Mode::Refractive;
        water->textureSize = 512;
        break;
    case WaterQuality::Medium:
        water->waterMode = Mode::Reflective;
        water->textureSize = 512;
        break;
    case WaterQuality::Low:
        water->waterMode = Mode::Simple;
        water->textureSize = 8;
        break;
    }
}
