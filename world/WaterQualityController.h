#pragma once

#include "app/Quality.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/WaterSurface.h"

// Sets the sea surface's detail from the graphics quality when the water is created (High when
// the trainer's state is not there): High refractive with 512-pixel pictures, Medium reflective
// with 512, Low simple with 8.
class WaterQualityController final : public Engine::Component {
public:
    std::string typeName() const override { return "WaterQualityController"; }

    // The water surface of the same object.
    Engine::WaterSurface* Water() const { return m_water.get(); }
    void Water(Engine::WaterSurface* water);

    void setQuality(WaterQuality quality);

protected:
    void onCreate() override;

private:
    Engine::WeakRef<Engine::WaterSurface> m_water;
};
