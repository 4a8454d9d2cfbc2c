#include "app/TFm1.h"

TFm1::TFm1(QString programFolder, Services services)
    : m_programFolder(std::move(programFolder)), m_services(services) {
    Panel_yoto.SetCaption(QStringLiteral("【集合住宅】"));
    Label_ver.SetCaption(QStringLiteral("x.x.xx"));
    RegisterComponents();
}

TFm1::~TFm1() = default;

void TFm1::RegisterComponents() {
    for (Component* c : std::initializer_list<Component*>{&Panel_yoto, &Label_ver}) m_registry.Register(*c);
}
