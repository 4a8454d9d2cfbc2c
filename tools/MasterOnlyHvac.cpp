#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyHvacEquipment() {
    return {
        // The pre-installed refrigerant piping of the dwellings (MOGrid41 "先行冷媒配管"): the share
        // of the dwellings of a type that get it.
        {29000, u"先行冷媒配管 100%戸", u"ﾍﾟｱ管･ﾄﾞﾚﾝ管 全住戸"},
        {29001, u"先行冷媒配管  80%戸", u"ﾍﾟｱ管･ﾄﾞﾚﾝ管 住戸の80%"},
        {29002, u"先行冷媒配管  60%戸", u"ﾍﾟｱ管･ﾄﾞﾚﾝ管 住戸の60%"},
        {29003, u"先行冷媒配管  40%戸", u"ﾍﾟｱ管･ﾄﾞﾚﾝ管 住戸の40%"},
        {29004, u"先行冷媒配管  20%戸", u"ﾍﾟｱ管･ﾄﾞﾚﾝ管 住戸の20%"},
    };
}

} // namespace shippedmasters
