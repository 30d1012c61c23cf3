#include "Hilfe.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "QtText.h"

namespace plattform {
namespace {
QPointer<QTextBrowser> Viewer;
}

void HilfeViewerZeigen(const std::string& datei, const std::string& sprungId) {
    if (!Viewer) {
        Viewer = new QTextBrowser();
        Viewer->setAttribute(Qt::WA_DeleteOnClose);
        Viewer->setWindowTitle("Hilfe");
        Viewer->resize(520, 420);
    }
    QString pfad = ZuQ(datei);
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        Viewer->setHtml("<p>Die Hilfedatei <b>" + pfad.toHtmlEscaped() + "</b> wurde nicht gefunden.</p>");
    } else {
        Viewer->setHtml(QString::fromUtf8(f.readAll()));
        Viewer->scrollToAnchor(ZuQ(sprungId));
    }
    Viewer->show();
    Viewer->raise();
}

void HilfeViewerBeenden() {
    if (Viewer) Viewer->close();
}

bool HilfeViewerOffen() { return Viewer && Viewer->isVisible(); }

}  // namespace plattform
