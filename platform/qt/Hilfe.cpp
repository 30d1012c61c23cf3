/*
 * Implements the help viewer as one window held in a QPointer, built on demand and deleted when
 * closed. HilfeViewerZeigen creates the window if needed, then calls Oeffne. Oeffne reads the
 * file, splits it into topics with Hilfethemen and keeps the bytes before the first topic as a
 * page head. Zeige renders that head, the slice of one topic and closing tags. Moving to another
 * topic pushes the current id onto a history that the back button pops.
 */
#include "Hilfe.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "Anwendung.h"
#include "Dateien.h"
#include "Fehler.h"
#include "Hilfethemen.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Steuerelemente.h"

namespace plattform {
namespace {

// A window of the kit: Enter presses its buttons as Space does.
class THilfeFenster : public TFenster<QWidget> {
public:
    explicit THilfeFenster(QWidget* eltern) : TFenster(eltern, Qt::Window) {
        // Closing destroys the window, which nulls Viewer, so the next call builds a fresh one.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle("Hilfe");
        resize(560, 440);
        auto* spalte = new QVBoxLayout(this);
        auto* zeile = new QHBoxLayout();
        auto* inhalt = new QPushButton("Inhalt", this);
        zurueck_ = new QPushButton(ZuQ("Zur\xFC" "ck"), this);
        auto* schliessen = new QPushButton(ZuQ("Schlie\xDF" "en"), this);
        zeile->addWidget(inhalt);
        zeile->addWidget(zurueck_);
        zeile->addStretch(1);
        zeile->addWidget(schliessen);
        spalte->addLayout(zeile);
        browser_ = new QTextBrowser(this);
        // The browser follows no link itself: every click arrives as anchorClicked and is routed
        // below.
        browser_->setOpenLinks(false);
        browser_->setAccessibleName("Hilfetext");
        spalte->addWidget(browser_, 1);
        zurueck_->setEnabled(false);

        connect(inhalt, &QPushButton::clicked, this, [this] {
            if (!themen_.empty()) Zeige(QString::fromUtf8(themen_.front().Id), true);
        });
        connect(zurueck_, &QPushButton::clicked, this, [this] {
            if (verlauf_.isEmpty()) return;
            // Going back passes merken = false, so the topic being left is not pushed again.
            QString id = verlauf_.takeLast();
            Zeige(id, false);
        });
        connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            // Only a bare fragment such as "#Start" names a topic of this file; "andere.html#x"
            // has a path and is opened externally.
            if (url.scheme().isEmpty() && url.path().isEmpty() && !url.fragment().isEmpty())
                Zeige(url.fragment(), true);
            else if (url.isValid())
                Schnittstelle().OeffneAdresse(VonQ(url.toString()));
        });
    }

    // `pfad`: the file system's own bytes.
    void Oeffne(const std::string& pfad, const QString& id) {
        // Each open starts a fresh history, so back never leads into a previously opened file.
        verlauf_.clear();
        aktuell_.clear();
        zurueck_->setEnabled(false);
        const QString datei = QFile::decodeName(pfad.c_str());
        std::string inhalt;
        try {
            inhalt = LiesDatei(pfad);  // only a regular file, never waiting on a FIFO
        } catch (const Ausnahme&) {
            html_.clear();
            roh_.clear();
            themen_.clear();
            browser_->setHtml("<p>Die Hilfedatei <b>" + datei.toHtmlEscaped() +
                              "</b> wurde nicht gefunden.</p>");
            return;
        }
        roh_ = std::move(inhalt);
        html_ = QString::fromStdString(roh_);
        themen_ = Hilfethemen(roh_);
        // The head holds everything before the first topic's start and is prefixed to every topic.
        // For example, a first topic at offset 120 gives a 120-byte head; with no topics the head
        // is empty.
        kopf_ = QString::fromUtf8(roh_.substr(0, themen_.empty() ? 0 : themen_.front().Anfang));
        datei_ = datei;
        // Non-greedy, case-insensitive and spanning lines, so it captures the text of the first
        // title element; static, so it is compiled once.
        static const QRegularExpression titelMuster("<title>(.*)</title>",
                                                    QRegularExpression::CaseInsensitiveOption |
                                                        QRegularExpression::DotMatchesEverythingOption |
                                                        QRegularExpression::InvertedGreedinessOption);
        auto m = titelMuster.match(html_);
        setWindowTitle(m.hasMatch() ? "Hilfe - " + m.captured(1).trimmed() : QString("Hilfe"));
        // The opening topic is not recorded, so back stays disabled until the user navigates.
        Zeige(id, false);
    }

    QString Thema() const { return aktuell_; }
    QString Text() const { return browser_->toPlainText(); }

private:
    void Zeige(const QString& id, bool merken) {
        const long i = HilfethemaIndex(themen_, VonQ(id));
        if (i >= 0) {
            const std::string_view teil = HilfethemaText(roh_, themen_, static_cast<std::size_t>(i));
            // A message page (aktuell_ empty) is never recorded as history.
            if (merken && !aktuell_.isEmpty()) verlauf_.append(aktuell_);
            aktuell_ = QString::fromUtf8(themen_[static_cast<std::size_t>(i)].Id);
            browser_->setHtml(kopf_ + QString::fromUtf8(teil.data(), static_cast<qsizetype>(teil.size())) +
                              "</body></html>");
            zurueck_->setEnabled(!verlauf_.isEmpty());
            return;
        }
        // For an unknown topic the previous topic is still recorded, so back returns to it; the
        // cleared aktuell_ makes Thema() empty.
        if (merken && !aktuell_.isEmpty()) verlauf_.append(aktuell_);
        aktuell_.clear();
        browser_->setHtml("<p>Das Thema <b>" + id.toHtmlEscaped() +
                          "</b> ist in der Hilfedatei <b>" + datei_.toHtmlEscaped() +
                          "</b> nicht vorhanden.</p>");
        zurueck_->setEnabled(!verlauf_.isEmpty());
    }

    QTextBrowser* browser_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QString datei_, html_, kopf_, aktuell_;
    std::string roh_;  // the file's bytes, in which the topics lie
    std::vector<THilfethema> themen_;
    QStringList verlauf_;
};

QPointer<THilfeFenster> Viewer;

}  // namespace

void HilfeViewerZeigen(const std::string& datei, const std::string& sprungId) {
    // Opened from a modal window, the viewer belongs to it: so it takes input
    // while that window runs, and it goes when that window is destroyed.
    if (!Viewer) {
        // The parent is the running modal widget, or null when there is none; with Qt::Window the
        // viewer is still its own top-level window.
        Viewer = new THilfeFenster(QApplication::activeModalWidget());
        // It opens over the window it was asked from.
        UeberBesitzerZentrieren(Viewer, AktivesFenster());
    }
    // Every call rereads the file, even when it is the one already shown.
    Viewer->Oeffne(datei, ZuQ(sprungId));
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
}

void HilfeViewerBeenden() {
    if (Viewer) Viewer->close();
}

// A viewer that exists but is hidden counts as not open.
bool HilfeViewerOffen() { return Viewer && Viewer->isVisible(); }

std::string HilfeViewerThema() { return Viewer ? VonQ(Viewer->Thema()) : std::string(); }

std::string HilfeViewerText() { return Viewer ? VonQ(Viewer->Text()) : std::string(); }

std::vector<std::string> HilfeThemen(const std::string& html) {
    std::vector<std::string> ids;
    for (const THilfethema& t : Hilfethemen(html)) ids.push_back(t.Id);
    return ids;
}

}  // namespace plattform
