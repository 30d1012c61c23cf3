// Work that would stop the window's events for longer than a moment (a large
// file written and synced to disk) runs on a thread of its own while this
// thread's events keep flowing.
#pragma once

#include <functional>

namespace plattform {

// Runs `arbeit` on a thread of its own and returns once it has finished; an
// error it raised is raised here. Meanwhile this thread's events run (in
// waits of about 2 ms), and `zwischendurch`, when given, is called here
// between them. `arbeit` must touch nothing that the events may change.
// Whatever the events do (a window closed or destroyed, a nested modal
// window), the return waits for the work's end.
void ImHintergrund(const std::function<void()>& arbeit, const std::function<void()>& zwischendurch = {});

}  // namespace plattform
