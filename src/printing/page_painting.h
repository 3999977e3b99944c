#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace zodiquill {

// Lays the document out on the device's pages and paints it page by page,
// with nothing added: no header, footer or page number. False when the
// device could not be painted on (a file that cannot be written).
bool paintDocument(const QTextDocument &document, QPagedPaintDevice &device);

} // namespace zodiquill
