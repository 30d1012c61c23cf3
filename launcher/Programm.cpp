// The launcher's program block.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <dlfcn.h>
#include <functional>
#include <thread>
#include <utility>

#include "Anwendung.h"
#include "Bilder.h"
#include "Hauptfenster.h"
#include "Infofenster.h"

namespace {

// The font configuration, which Qt reads at the window's first text (tens
// of milliseconds of parsing), is read on a thread of its own while the
// application object connects to the display; Qt then finds it read.
// fontconfig comes with Qt's GUI library, so its entry is looked up, not
// linked; where it is missing, Qt reads the configuration itself as before.
class TSchriftenVorlauf {
public:
    TSchriftenVorlauf() {
        if (auto* lesen = reinterpret_cast<int (*)()>(::dlsym(RTLD_DEFAULT, "FcInit")))
            faden_ = std::thread([lesen] { lesen(); });
    }
    ~TSchriftenVorlauf() { Abwarten(); }
    void Abwarten() {
        if (faden_.joinable()) faden_.join();
    }

private:
    std::thread faden_;
};

// Runs `danach` once the window's first paint is done (and shown on the
// screen): what the first picture does not need waits until then.
class TNachDemErstenBild : public QObject {
public:
    TNachDemErstenBild(QWidget* fenster, std::function<void()> danach)
        : fenster_(fenster), danach_(std::move(danach)) {
        fenster_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt == fenster_ && e->type() == QEvent::Paint) {
            fenster_->removeEventFilter(this);
            // Queued: after the paint has reached the screen.
            QMetaObject::invokeMethod(this, danach_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* fenster_;
    std::function<void()> danach_;
};

}  // namespace

int main(int argc, char** argv) {
    TSchriftenVorlauf schriften;
    QApplication app(argc, argv);
    plattform::Anwendung().SetzeBefehlszeile(argc, argv);
    const plattform::TAnwendungsEinrichtung einrichtung;
    plattform::Anwendung().SetzeTitel("halvora 1.5");
    schriften.Abwarten();

    halvora::Form1 = new halvora::TForm1();

    if (!plattform::Anwendung().BeendenVerlangt()) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect r = s->availableGeometry();
            halvora::Form1->move(r.center() - QPoint(halvora::Form1->width() / 2, halvora::Form1->height() / 2));
        }
        // The window icon (every size of it sent to the display) and the
        // about box follow the first picture of the main window.
        TNachDemErstenBild danach(halvora::Form1, [] {
            QApplication::setWindowIcon(bilder::Symbol(":/halvora/programm.svg"));
            if (!halvora::Form5) halvora::Form5 = new halvora::TForm5();
        });
        halvora::Form1->show();
        app.exec();
    }
    plattform::Anwendung().HilfeBeenden();
    delete halvora::Form5;
    delete halvora::Form1;
    return 0;
}
