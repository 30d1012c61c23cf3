// The pictures the programs show are the pixels the build drew: each the
// same, pixel for pixel, as its SVG file rendered now, for every picture of
// both deliverables (a picture added to the folders but not to the build's
// list fails here), and the window icon at every size it is asked for.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QStringList>

#include "Bilder.h"
#include "Svgbild.h"

namespace {

class Bilder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_bilder";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
    static QString Quelle(const QString& ordner) {
        return QStringLiteral(HALVORA_QUELLEN "/assets/") + ordner + QLatin1Char('/');
    }
};

TEST_F(Bilder, JedesBildIstDasGerenderteSvgPixelFuerPixel) {
    int verglichen = 0;
    for (const QString& ordner : {QStringLiteral("halvora"), QStringLiteral("kaltmere")}) {
        const QStringList svgs = QDir(Quelle(ordner)).entryList({"*.svg"}, QDir::Files, QDir::Name);
        ASSERT_FALSE(svgs.isEmpty()) << ordner.toStdString();
        for (const QString& svg : svgs) {
            const QString resource = ":/" + ordner + "/" + svg;
            if (svg == QLatin1String("programm.svg")) continue;  // only as the window icon, below
            const QImage erwartet = bilder::SvgGerendert(Quelle(ordner) + svg);
            ASSERT_FALSE(erwartet.isNull()) << svg.toStdString();
            const QImage bild = bilder::Bild(resource);
            EXPECT_EQ(bild.format(), QImage::Format_ARGB32_Premultiplied) << resource.toStdString();
            EXPECT_EQ(bild, erwartet) << resource.toStdString();
            // As a bitmap on the windows' grey, as the windows take most of them.
            const QColor grau(192, 192, 192);
            QImage auflage(erwartet.size(), QImage::Format_RGB32);
            auflage.fill(grau);
            {
                QPainter maler(&auflage);
                maler.drawImage(0, 0, erwartet);
            }
            EXPECT_EQ(bilder::Bitmap(resource, grau), auflage) << resource.toStdString();
            ++verglichen;
        }
    }
    EXPECT_EQ(verglichen, 12);
}

TEST_F(Bilder, DasFenstersymbolInJederGroesse) {
    const QString svg = Quelle("halvora") + "programm.svg";
    QList<QSize> groessen;
    for (const int g : bilder::SymbolGroessen) {
        const QImage erwartet = bilder::SvgGerendert(svg, QSize(g, g));
        EXPECT_EQ(bilder::Bild(":/halvora/programm.svg", QSize(g, g)), erwartet) << g;
        groessen.append(QSize(g, g));
    }
    const QIcon symbol = bilder::Symbol(":/halvora/programm.svg");
    EXPECT_EQ(symbol.availableSizes(), groessen);
    EXPECT_EQ(symbol.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              bilder::SvgGerendert(svg, QSize(48, 48)));
}

TEST_F(Bilder, NichtGezeichnetIstLeer) {
    // Neither a picture the folders lack nor a size the build did not draw.
    EXPECT_TRUE(bilder::Bild(":/halvora/gibtsnicht.svg").isNull());
    EXPECT_TRUE(bilder::Bild(":/halvora/leiste.svg", QSize(17, 17)).isNull());
    EXPECT_TRUE(bilder::Bild(":/halvora/programm.svg", QSize(20, 20)).isNull());
}

}  // namespace
