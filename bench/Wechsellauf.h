// Program and equivalent measured in turn in one run: each round times one
// step of each, the order swapped from round to round, so that both meet
// the same load of a shared machine. A round's ratio compares neighbours in
// time; the run reports the medians of both sides and of the ratios, the
// spread of the ratios (lowest and highest) and the machine's load average
// over the last minute, as read at the run's end.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The load average of the last minute (/proc/loadavg), or -1.
inline double Last() {
    double last = -1;
    if (std::FILE* d = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(d, "%lf", &last) != 1) last = -1;
        std::fclose(d);
    }
    return last;
}

template <typename F>
double Sekunden(F&& schritt) {
    const auto a = std::chrono::steady_clock::now();
    schritt();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

class TWechsellauf {
public:
    // The benchmark is registered with UseManualTime: its time column is the
    // program's.
    explicit TWechsellauf(benchmark::State& state) : state_(state) {}

    // One round: a step of the program and one of the equivalent.
    template <typename P, typename G>
    void Runde(P&& programm, G&& gleich) {
        double p, g;
        if (programm_.size() % 2 == 0) {
            p = Sekunden(programm);
            g = Sekunden(gleich);
        } else {
            g = Sekunden(gleich);
            p = Sekunden(programm);
        }
        Zaehle(p, g);
    }

    // A round measured by the caller (seconds).
    void Zaehle(double programm, double gleich) {
        programm_.push_back(programm);
        gleich_.push_back(gleich);
        if (gleich > 0) verhaeltnis_.push_back(programm / gleich);
        state_.SetIterationTime(programm);
    }

    // The counters of the run; `einheit` scales seconds (1e3 for ms, 1e6 for µs).
    void Abschluss(double einheit = 1e3, const std::string& name = "ms") {
        if (programm_.empty()) return;
        state_.counters["programm_" + name] = Median(programm_) * einheit;
        state_.counters["gleich_" + name] = Median(gleich_) * einheit;
        state_.counters["verhaeltnis"] = Median(verhaeltnis_);
        state_.counters["verh_min"] = *std::min_element(verhaeltnis_.begin(), verhaeltnis_.end());
        state_.counters["verh_max"] = *std::max_element(verhaeltnis_.begin(), verhaeltnis_.end());
        state_.counters["last"] = Last();
    }

private:
    benchmark::State& state_;
    std::vector<double> programm_, gleich_, verhaeltnis_;
};

}  // namespace bench
