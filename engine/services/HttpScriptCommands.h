#pragma once

namespace Engine {

class ScriptDriver;

// Adds the web commands to a script driver:
//   web wait [SECONDS]   runs frames until no request of the main HTTP client is under way (and
//                        one frame more, for the replies to be handled), waiting for the network
//                        between frames; fails after SECONDS of real time (10 unless given)
//   web                  prints `requests: N`, the requests under way
void addHttpCommands(ScriptDriver& driver);

}
