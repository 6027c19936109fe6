/*
 * Supplies a paint engine that notes text and counts pictures instead of rendering. QPainter asks
 * the device for its engine and metrics, reports state changes to the engine and then sends it the
 * drawing calls. The results pile up in the engine until clear(), across several painters too.
 */
#include "tests/support/PaintRecorder.h"

#include <QPaintEngine>
#include <QTextItem>

class PaintRecorder::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        // The other fields of the state are meaningful only when their dirty flag is set, so the
        // transform is kept for later drawing calls.
        if (changed.state() & QPaintEngine::DirtyTransform)
            m_transform = changed.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pixmaps; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++pixmaps;
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        // With a scale of 2 and a shift of (10, 5), origin (3, 4) becomes (16, 13) and width 20
        // becomes 40.
        texts.push_back({item.text(), m_transform.map(origin), m_transform.m11() * item.width()});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
    int pixmaps = 0;

private:
    QTransform m_transform;
};

PaintRecorder::PaintRecorder(const QSize& size) : m_size(size), m_engine(std::make_unique<Engine>()) {}

// Defined here because unique_ptr needs the complete Engine to delete it.
PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const {
    return m_engine.get();
}

const std::vector<PaintRecorder::DrawnText>& PaintRecorder::texts() const {
    return m_engine->texts;
}

int PaintRecorder::pixmapCount() const {
    return m_engine->pixmaps;
}

void PaintRecorder::clear() {
    m_engine->texts.clear();
    m_engine->pixmaps = 0;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Pixels to millimetres at 96 dpi, in whole numbers: 96 pixels give 24384 / 960 = 25.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // A ratio of 1 in Qt's fixed-point form, which is multiplied by this scale.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
