#pragma once
// A paint device that keeps what was drawn on it instead of pixels: the texts in the order they
// were drawn, with the place of each, and the number of pictures. A test paints a delegate or a
// widget onto it and checks what a user would read.
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class PaintRecorder : public QPaintDevice {
public:
    struct DrawnText {
        QString text;
        QPointF origin; // the baseline's start, in device coordinates
        qreal width;    // the advance of the whole text, in device pixels
    };

    explicit PaintRecorder(const QSize& size);
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<DrawnText>& texts() const;
    int pixmapCount() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
