#include "trades/sanitary/GasHeaterTable.h"

namespace {

constexpr GasHeater kHeaters[] = {
    // Multi-unit gas heaters: 32号 × 2, then 50号 × 2 .. 8 and × 10.
    {19201, 101000, 0},
    {19202, 185760, 0},
    {19203, 278640, 0},
    {19204, 371520, 0},
    {19205, 464400, 0},
    {19206, 557280, 0},
    {19207, 650160, 0},
    {19208, 743040, 0},
    {19209, 928800, 0},
    // Gas heaters for hot water only: 5号 wall-hung, 16, 20, 24, 32 and 50号.
    {19301, 9000, 7000},
    {19302, 25800, 9100},
    {19303, 32300, 9100},
    {19304, 38700, 9100},
    {19305, 50500, 9100},
    {19306, 79000, 9100},
    // Latent-heat recovery heaters: 16号 auto, 16, 20, 24号 full auto, with space heating, with
    // the energy monitor.
    {19311, 34000, 7000},
    {19312, 34000, 9100},
    {19313, 41000, 9100},
    {19314, 46400, 9100},
    {19316, 44204, 9100},
    {19317, 56072, 9100},
    {19318, 56072, 9100},
};

} // namespace

std::span<const GasHeater> GasHeaterTable() {
    return kHeaters;
}
