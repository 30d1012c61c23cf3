// The tests' stand-in for the seam: records every call and answers as the
// test sets it (message boxes with `antwort`, file dialogs from the queue
// `antworten`, the connection check with `online`).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Schnittstelle.h"
#include "Zeichensatz.h"

struct TTestSchnittstelle : plattform::TSchnittstelle {
    struct TNachricht {
        std::string text, titel;
        plattform::TKnoepfe knoepfe;
        plattform::TSymbol symbol;
    };
    std::vector<TNachricht> nachrichten;
    int antwort = plattform::IdOk;
    std::vector<plattform::TDateiDialog> dialoge;
    std::deque<std::optional<std::string>> antworten;  // nullopt or none = cancelled
    std::vector<std::string> adressen;
    std::vector<std::string> hilfe;         // jump ids shown, in order
    std::vector<std::string> hilfeDateien;  // the help file of each of them
    std::string hilfeDatei;                 // the last help file shown
    int hilfeEnde = 0;
    bool online = true;

    int Nachricht(const std::string& text, const std::string& titel, plattform::TKnoepfe knoepfe,
                  plattform::TSymbol symbol) override {
        nachrichten.push_back({text, titel, knoepfe, symbol});
        return antwort;
    }
    bool DateiDialog(const plattform::TDateiDialog& d, std::string& gewaehlt) override {
        dialoge.push_back(d);
        if (antworten.empty()) return false;
        std::optional<std::string> a = std::move(antworten.front());
        antworten.pop_front();
        if (!a) return false;
        gewaehlt = *a;
        return true;
    }
    void OeffneAdresse(const std::string& a) override { adressen.push_back(a); }
    void HilfeZeigen(const std::string& datei, const std::string& id) override {
        hilfeDatei = datei;
        hilfeDateien.push_back(datei);
        hilfe.push_back(id);
    }
    void HilfeBeenden() override { ++hilfeEnde; }
    bool InternetVerbunden() override { return online; }

    // The texts of the message boxes shown, in order.
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const TNachricht& n : nachrichten) t.push_back(n.text);
        return t;
    }
    // The same as the boxes show them (UTF-8, paths with their own bytes).
    std::vector<std::string> Angezeigt() const {
        std::vector<std::string> t;
        for (const TNachricht& n : nachrichten) t.push_back(plattform::NachrichtZuUtf8(n.text));
        return t;
    }
};
