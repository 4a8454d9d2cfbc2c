#include "support/ProgramFixture.h"

ProgramFixture::ProgramFixture() {
    m_fm1 = std::make_unique<TFm1>(m_folder.path(), m_services.services());
    m_dm1 = std::make_unique<TDM1>(*m_fm1);
    m_fm1->DM1 = m_dm1.get();
}

ProgramFixture::~ProgramFixture() {
    // The data module goes first, as at the program's end.
    m_fm1->DM1 = nullptr;
    m_dm1.reset();
    m_fm1.reset();
}
