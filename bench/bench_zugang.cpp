// Page 6 reached from the map page with a report store of N stored lines,
// every one its own station (the station box lists 75 % of them: the
// German ones), with the accessibility bridge off and on:
// - Seite6OhneBruecke: no bridge (accessibility off);
// - Seite6BrueckeOhneLeser: the bridge on, no assistive client listening
//   (the desktop's bus up, as when accessibility is switched on but no
//   screen reader runs);
// - Seite6MitBruecke: the bridge on and an assistive client (zugangsleser.py)
//   that hears the program's events and reads each event's control, as a
//   screen reader does; the time runs until it has handled them;
// - Seite6FensterGelesen: the same client then reads the whole window,
//   every control with its role, name and children, as a tool that walks
//   the window does.
// The bridge is the desktop's: the runs with it need a display and the
// session's accessibility bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, the
// run without it the same display without that variable (a process cannot
// switch its bridge off): scripts/bench_zugang.sh runs both under Xvfb,
// one process after the other in turn, and gives the median of the runs.
// A run that lacks what it needs (or python3-gi and gir1.2-atspi-2.0 for
// the client) is skipped with a message. Time is wall time;
// `programm_cpu_ms` is the program's own processor time per iteration.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Assistentenfenster.h"
#include "Meldungsspeicher.h"

namespace {

double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SchreibeSpeicher(int anzahl) {
    std::FILE* d = std::fopen(kaltmere::MeldungsDatei().c_str(), "wb");
    for (int i = 0; i < anzahl; ++i) {
        const std::string z = bench::Meldungszeile(i) + "\r\n";
        std::fwrite(z.data(), 1, z.size(), d);
    }
    std::fclose(d);
}

// The assistive client, a process of its own; its answers arrive while the
// program serves the bridge.
class TLeser {
public:
    bool Starten() {
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its messages to ours
        p_.start("/usr/bin/python3", {BENCH_QUELLE "/zugangsleser.py", QString::number(::getpid())});
        return Antwort(30000).startsWith("bereit");
    }
    // The number of controls read, or -1.
    int Lies(const char* befehl) {
        p_.write(befehl);
        p_.write("\n");
        const QString a = Antwort(1800000);
        return a.startsWith("gelesen ") ? a.mid(8).trimmed().toInt() : -1;
    }
    ~TLeser() {
        p_.closeWriteChannel();
        if (!p_.waitForFinished(3000)) p_.kill();
        p_.waitForFinished(1000);
    }

private:
    // The program waits as an idle program does, asleep until an event
    // arrives (the client's line, a bridge call, the deadline), so that it
    // takes no processor time from the client while it waits.
    QString Antwort(int msHoechstens) {
        QElapsedTimer t;
        t.start();
        QTimer frist;
        frist.setSingleShot(true);
        frist.start(msHoechstens);
        while (!p_.canReadLine() && p_.state() != QProcess::NotRunning && t.elapsed() < msHoechstens)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return p_.canReadLine() ? QString::fromUtf8(p_.readLine()) : QString();
    }
    QProcess p_;
};

enum class TBruecke { Aus, OhneLeser, Gehoert, FensterGelesen };

void Seite6(benchmark::State& state, TBruecke bruecke) {
    bench::TFensterGrund grund("bench_zugang");
    std::unique_ptr<TLeser> leser;
    // The bridge comes up once the program has reached the accessibility bus.
    QElapsedTimer warten;
    warten.start();
    while (bruecke != TBruecke::Aus && !QAccessible::isActive() && warten.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (bruecke != TBruecke::Aus &&
        (QGuiApplication::platformName() != QLatin1String("xcb") || !QAccessible::isActive())) {
        state.SkipWithError("no accessibility bridge: run on a display with the session's accessibility bus and "
                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (scripts/bench_zugang.sh)");
        return;
    }
    if (bruecke == TBruecke::Aus && QAccessible::isActive()) {
        state.SkipWithError("the accessibility bridge is on: run without QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        return;
    }
    SchreibeSpeicher(static_cast<int>(state.range(0)));
    kaltmere::Wetterlage.Datum.Setzen("02.01.2002");  // a weather situation the page change can merge
    auto f = std::make_unique<kaltmere::TForm1>();
    f->show();
    // Measured once the window is on the screen: before the server has
    // exposed it, a page change paints nothing, and a run that began then
    // measured a change without its paint.
    QElapsedTimer gezeigt;
    gezeigt.start();
    while (!(f->windowHandle() && f->windowHandle()->isExposed()) && gezeigt.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!f->windowHandle() || !f->windowHandle()->isExposed()) {
        state.SkipWithError("the wizard's window was not exposed on the display");
        return;
    }
    QApplication::processEvents();
    if (bruecke == TBruecke::Gehoert || bruecke == TBruecke::FensterGelesen) {
        leser = std::make_unique<TLeser>();
        if (!leser->Starten()) {
            state.SkipWithError("the assistive client (python3-gi, gir1.2-atspi-2.0) found no program on the bus");
            return;
        }
    }
    f->SeiteWechseln(4);
    QApplication::processEvents();
    if (leser) leser->Lies("lies");
    if (f->TabbedNotebook1->currentIndex() != 4 || f->ComboBox5->count() < 2) {
        state.SkipWithError("the map page did not open with its stations");
        return;
    }
    double cpu = 0;
    int gelesen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f->SeiteWechseln(4);
        QApplication::processEvents();
        if (leser) leser->Lies("lies");
        const double vorher = CpuMs();
        state.ResumeTiming();
        f->SeiteWechseln(5);
        QApplication::processEvents();
        if (leser) gelesen = leser->Lies(bruecke == TBruecke::FensterGelesen ? "ganz" : "lies");
        state.PauseTiming();
        cpu += CpuMs() - vorher;
        if (f->TabbedNotebook1->currentIndex() != 5 || (leser && gelesen < 0)) {
            state.SkipWithError("page 6 did not open, or the client did not answer");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["stationen"] = f->ComboBox5->count() - 1;
    state.counters["programm_cpu_ms"] = cpu / static_cast<double>(state.iterations());
    if (bruecke == TBruecke::FensterGelesen) state.counters["gelesen"] = gelesen;
    leser.reset();
    f.reset();
    QApplication::processEvents();
}

void Seite6OhneBruecke(benchmark::State& state) { Seite6(state, TBruecke::Aus); }
void Seite6BrueckeOhneLeser(benchmark::State& state) { Seite6(state, TBruecke::OhneLeser); }
void Seite6MitBruecke(benchmark::State& state) { Seite6(state, TBruecke::Gehoert); }
void Seite6FensterGelesen(benchmark::State& state) { Seite6(state, TBruecke::FensterGelesen); }
BENCHMARK(Seite6OhneBruecke)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(Seite6BrueckeOhneLeser)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(Seite6MitBruecke)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(Seite6FensterGelesen)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
