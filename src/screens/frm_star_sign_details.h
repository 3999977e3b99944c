#pragma once

#include "result_screen.h"
#include "zodiac/current_reading.h"

#include <memory>

namespace Ui {
class FrmStarSignDetails;
}

namespace zodiquill {

// Shows a star-sign reading, with the sign's picture, as it stood when the
// window was created.
class FrmStarSignDetails : public ResultScreen {
    Q_OBJECT

public:
    explicit FrmStarSignDetails(const CurrentReading &reading, QWidget *parent = nullptr);
    ~FrmStarSignDetails() override;

    // The resource path of picture n (1 = Aries ... 12 = Pisces).
    static QString starSignPicture(int position);

private:
    std::unique_ptr<Ui::FrmStarSignDetails> ui;
};

} // namespace zodiquill
