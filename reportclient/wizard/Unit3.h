// The coordinate finder dialog: finds a place of the gazetteer by the
// beginning of its name and hands it to the station page through Fundort.
#pragma once

#include <QDialog>

#include "CityResource.h"

namespace kaltmere {

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* owner = nullptr);
    ~TForm3() override;
};

// The place found; an empty Name means none was taken.
extern TCityRec Fundort;
extern TForm3* Form3;

}  // namespace kaltmere
