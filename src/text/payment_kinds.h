#pragma once
// The payment kinds in the user's words, in one table: the order and captions of the main window's
// items and the names that fptool-cli takes and reports.
#include "device/fields.h"

#include <QString>

#include <array>
#include <optional>

struct PaymentKindWords {
    PaymentKind kind;
    const char* name;         // fptool-cli's --payment value and JSON: "cash", "invoice", "card"
    const char* caption;      // the window's item, as the catalogs know it (PaymentKindCaption)
};

// Every kind, in the order of the window's items: cash (the first, selected at start), invoice, card.
const std::array<PaymentKindWords, 3>& PaymentKinds();

// The window's caption of a kind, in the program's language: "Во готово", ...
QString PaymentKindCaption(const PaymentKindWords& kind);

// The kind of the window's item at `index`; cash when no item is selected (-1).
PaymentKind PaymentKindAt(int index);

// fptool-cli's name of a kind, and the kind of a name (none for a name that is no kind's).
QString PaymentKindName(PaymentKind kind);
std::optional<PaymentKind> PaymentKindNamed(const QString& name);

// Why a name was refused: "Начинот на плаќање „gold“ не е cash, invoice или card."
QString UnknownPaymentKindText(const QString& name);
