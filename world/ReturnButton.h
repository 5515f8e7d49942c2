#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class CameraViewController;

// The return button of the on-board views: back from the plotter or the radio to the bridge
// view, and from the bridge to the chase view.
class ReturnButton final : public Engine::Component {
public:
    std::string typeName() const override { return "ReturnButton"; }

    Engine::WeakRef<CameraViewController> camViewController;

    void previousView();
    // The view before `view` (99, none, for the chase view or any other number).
    static int viewBefore(int view);

protected:
    void onCreate() override;
};
