#pragma once

// The graphics levels a trainee can choose, and the detail the wake trails and the water take
// from them (read once when those are created).
enum class QualitySetting {
    None = -1,
    Low = 0,
    Medium = 1,
    High = 2,
};

enum class TrailsQuality {
    Low = 0,
    Medium = 1,
    High = 2,
};

enum class WaterQuality {
    Low = 0,
    Medium = 1,
    High = 2,
};

// The current graphics level. Applying a level sets the engine's quality settings (texture
// size, anti-aliasing, anisotropic filtering) and the trail and water detail:
//
//   level   textures  anti-aliasing            anisotropic  trails, water
//   Low     half      0                        off          Low
//   Medium  full      0                        off          Medium
//   High    full      1 (0 on mobile devices)  on           High
class Quality {
public:
    // Takes the level stored in the database (-1 when none is stored). On a desktop it first
    // sets the largest screen resolution, full screen. With none stored it chooses High and
    // stores it, or Low when the window is drawn in software (no graphics card); otherwise it
    // applies the stored level without storing it again.
    explicit Quality(int storedLevel);

    QualitySetting Setting() const { return m_setting; }
    // True when this launch chose Low because the window is drawn in software.
    bool chosenForSoftwareDrawing() const { return m_chosenForSoftware; }
    // True the first time it is asked in such a launch, false ever after: the trainee is told once.
    bool takeSoftwareDrawingNote()
    {
        bool take = m_chosenForSoftware && !m_softwareNoteTaken;
        m_softwareNoteTaken = m_softwareNoteTaken || take;
        return take;
    }

    // False when `setting` is the current level. Otherwise makes it current, applies it (a value
    // outside Low..High is kept but applies nothing) and returns true. Nothing is stored.
    bool setQuality(QualitySetting setting);
    // Makes the level High (applying it) unless it already is, then stores it.
    void setDefault();
    void setLow();
    void setMedium();
    void setHigh();
    // Stores the current level ("QueryUpdateQuality"); true when the row was changed.
    bool saveToDB();

    ::TrailsQuality TrailsQuality { ::TrailsQuality::Low };
    ::WaterQuality WaterQuality { ::WaterQuality::Low };

private:
    void apply();

    QualitySetting m_setting { QualitySetting::Low };
    bool m_chosenForSoftware { false };
    bool m_softwareNoteTaken { false };
};
