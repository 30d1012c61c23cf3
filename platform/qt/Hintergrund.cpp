#include "Hintergrund.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace plattform {

void ImHintergrund(const std::function<void()>& arbeit, const std::function<void()>& zwischendurch) {
    std::exception_ptr fehler;
    std::atomic<bool> fertig{false};
    QCoreApplication* app = QCoreApplication::instance();
    QTimer takt;  // wakes the event loop, so that no wait lasts longer
    if (app) takt.start(2);
    {
        // Joined when this block is left, also by an error of an event.
        std::jthread arbeiter([&] {
            try {
                arbeit();
            } catch (...) {
                fehler = std::current_exception();
            }
            fertig.store(true, std::memory_order_release);
        });
        while (!fertig.load(std::memory_order_acquire)) {
            if (app) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            else std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (zwischendurch && !fertig.load(std::memory_order_acquire)) zwischendurch();
        }
    }
    if (fehler) std::rethrow_exception(fehler);
}

}  // namespace plattform
