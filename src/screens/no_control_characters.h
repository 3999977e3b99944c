#pragma once

#include <QValidator>

namespace zodiquill {

// Keeps a one-line text box free of control characters: a tab, a line break
// or any other control character, typed, pasted or set, becomes a blank.
class NoControlCharacters final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

} // namespace zodiquill
