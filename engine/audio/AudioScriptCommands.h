#pragma once

namespace Engine {

class ScriptDriver;

// Adds the script command that shows what the mixer is playing:
//   audio        one line per playback under way: `CLIP on SOURCE: volume V, peak P`
//                (or "no sound playing")
//   audio all    the same for every playback remembered, ended ones marked "ended"
void addAudioCommands(ScriptDriver& driver);

}
