#include "Hilfe.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "Anwendung.h"
#include "QtText.h"
#include "Schnittstelle.h"

namespace plattform {
namespace {

const QRegularExpression& AnkerMuster() {
    static const QRegularExpression muster(
        R"re(<a\s+name\s*=\s*"([^"]*)"[^>]*>\s*</a>)re", QRegularExpression::CaseInsensitiveOption);
    return muster;
}

struct TThema {
    QString id;
    qsizetype anfang;  // offset of the anchor
};

QList<TThema> Themen(const QString& html) {
    QList<TThema> liste;
    auto it = AnkerMuster().globalMatch(html);
    while (it.hasNext()) {
        auto m = it.next();
        liste.append({m.captured(1), m.capturedStart(0)});
    }
    return liste;
}

class THilfeFenster : public QWidget {
public:
    explicit THilfeFenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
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
        browser_->setOpenLinks(false);
        spalte->addWidget(browser_, 1);
        zurueck_->setEnabled(false);

        connect(inhalt, &QPushButton::clicked, this, [this] {
            if (!themen_.isEmpty()) Zeige(themen_.first().id, true);
        });
        connect(zurueck_, &QPushButton::clicked, this, [this] {
            if (verlauf_.isEmpty()) return;
            QString id = verlauf_.takeLast();
            Zeige(id, false);
        });
        connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme().isEmpty() && url.path().isEmpty() && !url.fragment().isEmpty())
                Zeige(url.fragment(), true);
            else if (url.isValid())
                Schnittstelle().OeffneAdresse(VonQ(url.toString()));
        });
    }

    void Oeffne(const QString& datei, const QString& id) {
        verlauf_.clear();
        aktuell_.clear();
        zurueck_->setEnabled(false);
        QFile f(datei);
        if (!QFileInfo(datei).isFile() || !f.open(QIODevice::ReadOnly)) {
            html_.clear();
            themen_.clear();
            browser_->setHtml("<p>Die Hilfedatei <b>" + datei.toHtmlEscaped() +
                              "</b> wurde nicht gefunden.</p>");
            return;
        }
        html_ = QString::fromUtf8(f.readAll());
        themen_ = Themen(html_);
        kopf_ = html_.left(themen_.isEmpty() ? 0 : themen_.first().anfang);
        datei_ = datei;
        static const QRegularExpression titelMuster("<title>(.*)</title>",
                                                    QRegularExpression::CaseInsensitiveOption |
                                                        QRegularExpression::DotMatchesEverythingOption |
                                                        QRegularExpression::InvertedGreedinessOption);
        auto m = titelMuster.match(html_);
        setWindowTitle(m.hasMatch() ? "Hilfe - " + m.captured(1).trimmed() : QString("Hilfe"));
        Zeige(id, false);
    }

    QString Thema() const { return aktuell_; }
    QString Text() const { return browser_->toPlainText(); }

private:
    void Zeige(const QString& id, bool merken) {
        for (qsizetype i = 0; i < themen_.size(); ++i) {
            if (themen_[i].id.compare(id, Qt::CaseInsensitive) != 0) continue;
            qsizetype ende = i + 1 < themen_.size() ? themen_[i + 1].anfang : html_.size();
            QString teil = html_.mid(themen_[i].anfang, ende - themen_[i].anfang);
            qsizetype body = teil.indexOf("</body>", 0, Qt::CaseInsensitive);
            if (body >= 0) teil.truncate(body);
            if (merken && !aktuell_.isEmpty()) verlauf_.append(aktuell_);
            aktuell_ = themen_[i].id;
            browser_->setHtml(kopf_ + teil + "</body></html>");
            zurueck_->setEnabled(!verlauf_.isEmpty());
            return;
        }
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
    QList<TThema> themen_;
    QStringList verlauf_;
};

QPointer<THilfeFenster> Viewer;

}  // namespace

void HilfeViewerZeigen(const std::string& datei, const std::string& sprungId) {
    // Opened from a modal window, the viewer belongs to it: so it takes input
    // while that window runs, and it goes when that window is destroyed.
    if (!Viewer) {
        Viewer = new THilfeFenster(QApplication::activeModalWidget());
        // It opens over the window it was asked from.
        UeberBesitzerZentrieren(Viewer, AktivesFenster());
    }
    Viewer->Oeffne(ZuQ(datei), ZuQ(sprungId));
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
}

void HilfeViewerBeenden() {
    if (Viewer) Viewer->close();
}

bool HilfeViewerOffen() { return Viewer && Viewer->isVisible(); }

std::string HilfeViewerThema() { return Viewer ? VonQ(Viewer->Thema()) : std::string(); }

std::string HilfeViewerText() { return Viewer ? VonQ(Viewer->Text()) : std::string(); }

std::vector<std::string> HilfeThemen(const std::string& html) {
    std::vector<std::string> ids;
    for (const TThema& t : Themen(QString::fromStdString(html))) ids.push_back(VonQ(t.id));
    return ids;
}

}  // namespace plattform
