#pragma once

namespace Simulation::GPS {

// One zoom level of the plotter's chart: how far a pan step goes, how often the ocean texture
// repeats, how much sea the chart shows and the number on its scale label.
class GPSZoomSetting {
public:
    GPSZoomSetting(int zoomValue, float moveSpeed, float oceanIconTiling, float camOrthoSize, float scale)
        : ZoomValue(zoomValue)
        , MoveSpeed(moveSpeed)
        , OceanIconTiling(oceanIconTiling)
        , CamOrthoSize(camOrthoSize)
        , Scale(scale)
    {
    }

    // The level's index in the plotter's table.
    int ZoomValue;
    // Metres the chart moves for one pan step.
    float MoveSpeed;
    // How often the ocean texture repeats across the chart, in each direction.
    float OceanIconTiling;
    // Half the height of sea the chart shows, in metres.
    float CamOrthoSize;
    // The number on the scale label: nautical miles below level 4, metres from there.
    float Scale;
};

}
