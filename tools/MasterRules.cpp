// The rule tables of the sample masters: a keyword of the catalogue name chooses the category of a
// material line ("^" marks a keyword that must begin the name). The first rule that matches wins,
// so the specific keywords stand before the general ones.
#include "MasterRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace masterrules {
namespace {

enum Cat {
    Joint,
    Support,
    Accessory,
    Building,
    Fee,
    Blank,
    Insulation,
    Penetration,
    // mechanical
    PipeResin,
    PipePe,
    PipeSteel,
    PipeLined,
    PipeStainless,
    PipeCast,
    PipeCopper,
    PipeGas,
    Cover,
    WiringPipe,
    Duct,
    FlexDuct,
    AirTerminal,
    Damper,
    Valve,
    FlexJoint,
    Pit,
    Box,
    Meter,
    Fixture,
    FixtureAccessible,
    Faucet,
    WashroomItem,
    WaterHeater,
    Pump,
    Tank,
    HydrantBox,
    FireHead,
    Extinguisher,
    FireValve,
    AirConditioner,
    Fan,
    HeatExchanger,
    FloorHeating,
    Controller,
    SnowHeater,
    SnowMat,
    HeaterCable,
    HeaterPanelByKw,
    FreezeHeater,
    FoamAgent,
    ControlCable,
    MechanicalOther,
    // electrical
    Conduit,
    Rack,
    Cable,
    Termination,
    PullBox,
    WiringDevice,
    Lighting,
    Panel,
    DwellingPanel,
    Starter,
    Transformer,
    Generator,
    Solar,
    SolarByKw,
    SolarByArea,
    SolarByPanel,
    SolarFrame,
    PowerConditioner,
    SolarWiring,
    EarthFitting,
    EarthPlate,
    EarthRod,
    Pole,
    Detector,
    SmallDevice,
    SystemDevice,
    AmplifierByWatt,
    ElectricalOther,
};

// unit, cd, base price, price per size, labour, labour per size, specification
const Category kCategories[] = {
    // Joints, supports and accessories are percentages of the pipe or conduit before them (the
    // rates stand in the rate rows of their classes); supports go by the metre lines, which the
    // joint line before them leaves counted.
    /* Joint */ {u"式", 811, 0, 0, 0, 0, u"管継手・接合材一式"},
    /* Support */ {u"式", 832, 0, 0, 0, 0, u"吊・支持金物一式"},
    /* Accessory */ {u"式", 911, 0, 0, 0, 0, u"付属品一式"},
    /* Building */ {u"式", 91, 0, 0, 0, 0, u"建築工事 (別途)"},
    /* Fee */ {u"式", 91, 30000, 300, 0, 0, u"諸手続・作業一式"},
    /* Blank */ {u"個", 81, 0, 0, 0, 0, u""},
    /* Insulation */ {u"ｍ", 31, 900, 15, 0.04, 0.0005, u"ｸﾞﾗｽｳｰﾙ保温筒 ｶﾗｰ鉄板巻"},
    // Penetrations are priced per place at the project's rate.
    /* Penetration */ {u"箇所", 931, 0, 0, 0, 0, u"認定工法 耐火処理"},
    /* PipeResin */ {u"ｍ", 11, 600, 28, 0.03, 0.0012, u"硬質塩ビ管 JIS K6741 接着"},
    /* PipePe */ {u"ｍ", 11, 700, 30, 0.03, 0.001, u"架橋ﾎﾟﾘｴﾁﾚﾝ管 JIS K6769"},
    /* PipeSteel */ {u"ｍ", 13, 1200, 45, 0.06, 0.0015, u"炭素鋼鋼管 JIS G3452 ねじ"},
    /* PipeLined */ {u"ｍ", 13, 1600, 55, 0.07, 0.0015, u"塩ビﾗｲﾆﾝｸﾞ鋼管 WSP011"},
    /* PipeStainless */ {u"ｍ", 15, 1500, 60, 0.06, 0.0015, u"ｽﾃﾝﾚｽ鋼管 JIS G3448 ﾒｶﾆｶﾙ"},
    /* PipeCast */ {u"ｍ", 13, 4000, 60, 0.09, 0.0015, u"排水用鋳鉄管 JIS G5525"},
    /* PipeCopper */ {u"ｍ", 15, 1100, 90, 0.05, 0.002, u"被覆銅管 JIS H3300 ろう付"},
    /* PipeGas */ {u"ｍ", 13, 1300, 70, 0.05, 0.0015, u"ｶﾞｽ用被覆鋼管 ねじ接合"},
    /* Cover */ {u"ｍ", 15, 2500, 6, 0.05, 0, u"配管化粧ｶﾊﾞｰ 屋外用"},
    /* WiringPipe */ {u"ｍ", 11, 400, 15, 0.04, 0.001, u"電線管 JIS C8305"},
    /* Duct */ {u"ｍ", 13, 3500, 0, 0.15, 0, u"亜鉛鉄板 低圧ﾀﾞｸﾄ"},
    /* FlexDuct */ {u"ｍ", 11, 1200, 8, 0.05, 0, u"ｱﾙﾐﾌﾚｷｼﾌﾞﾙﾀﾞｸﾄ 保温付"},
    /* AirTerminal */ {u"個", 71, 8000, 30, 0.2, 0.0005, u"ｱﾙﾐ製 ｱﾙﾏｲﾄ仕上"},
    /* Damper */ {u"個", 71, 12000, 40, 0.3, 0.0005, u"亜鉛鉄板製 温度ﾋｭｰｽﾞ"},
    /* Valve */ {u"個", 21, 4000, 180, 0.1, 0.004, u"青銅製 JIS 10K ねじ込み"},
    /* FlexJoint */ {u"個", 21, 15000, 150, 0.3, 0.002, u"ｽﾃﾝﾚｽ製 ﾌﾗﾝｼﾞ形"},
    /* Pit */ {u"個", 81, 25000, 60, 0.5, 0.001, u"塩ビ製 防臭形"},
    /* Box */ {u"個", 81, 12000, 20, 0.3, 0, u"ｽﾃﾝﾚｽ製 扉付"},
    /* Meter */ {u"個", 81, 18000, 200, 0.3, 0.002, u"計量法検定品"},
    /* Fixture */ {u"組", 41, 85000, 0, 1.2, 0, u"陶器製 節水形 付属品共"},
    // The fixture summary counts the wheelchair toilets by their specification.
    /* FixtureAccessible */ {u"組", 41, 85000, 0, 1.2, 0, u"車いす対応 陶器製 付属品共"},
    /* Faucet */ {u"個", 41, 18000, 100, 0.3, 0, u"ｸﾛﾑﾒｯｷ 節水ｺﾏ"},
    /* WashroomItem */ {u"個", 41, 6000, 0, 0.1, 0, u"ｽﾃﾝﾚｽ製"},
    /* WaterHeater */ {u"台", 51, 180000, 900, 1.0, 0.01, u"屋外壁掛形 ﾘﾓｺﾝ付"},
    // Pumps and air conditioners grow with their motor or rating, never with a bore or a model
    // number of their names; tanks with their volume.
    /* Pump */ {u"台", 51, 350000, 45000, 2.0, 0.1, u"ｽﾃﾝﾚｽ製 防振架台共", SizeBy::Kilowatts},
    /* Tank */ {u"基", 51, 800000, 60000, 5.0, 0.3, u"FRP製 ﾊﾟﾈﾙ組立式", SizeBy::CubicMetres},
    /* HydrantBox */ {u"台", 81, 120000, 0, 1.0, 0, u"消防認定品 鋼板製"},
    /* FireHead */ {u"個", 81, 3500, 0, 0.08, 0, u"消防認定品"},
    /* Extinguisher */ {u"本", 81, 8000, 0, 0.05, 0, u"蓄圧式 消防認定品"},
    /* FireValve */ {u"個", 81, 90000, 800, 1.0, 0.005, u"消防認定品 ﾌﾗﾝｼﾞ形"},
    /* AirConditioner */ {u"台", 61, 250000, 30000, 1.5, 0.1, u"ﾋｰﾄﾎﾟﾝﾌﾟ式 R32", SizeBy::Kilowatts},
    // A fan grows with its rating or its air volume, never with the "330□" of its grille.
    /* Fan */ {u"台", 71, 45000, 2000, 0.6, 0.005, u"低騒音形 ﾀﾞｸﾄ接続", SizeBy::AirVolume},
    // Heat-exchanging ventilators grow with the air volume of their names (m3/h).
    /* HeatExchanger */ {u"台", 71, 150000, 150, 0.8, 0.001, u"全熱交換形 ﾀﾞｸﾄ接続"},
    /* FloorHeating */ {u"枚", 61, 35000, 0, 0.4, 0, u"温水式 小根太入り"},
    /* Controller */ {u"個", 61, 40000, 0, 0.5, 0, u"壁掛形"},
    /* SnowHeater */ {u"台", 61, 120000, 0, 1.0, 0, u"自己制御形 制御盤共"},
    // The snow melting books its heaters by what they cover: the paving heater by the m² of the
    // area, the downspout and parapet heaters by the metre, their panels by the kW they feed.
    /* SnowMat */ {u"m2", 61, 18000, 0, 0.08, 0, u"自己制御形 250W/m2 屋外用"},
    /* HeaterCable */ {u"ｍ", 61, 6000, 0, 0.04, 0, u"自己制御形 屋外用"},
    /* HeaterPanelByKw */ {u"kW", 61, 20000, 0, 0.08, 0, u"屋外形 漏電遮断器付 1kW当り"},
    /* FreezeHeater */ {u"台", 51, 9000, 1000, 0.15, 0, u"自己温度制御形 ｻｰﾓ付"},
    // The foam system books its concentrate in litres.
    /* FoamAgent */ {u"L", 81, 900, 0, 0.001, 0, u"泡消火薬剤 消防認定品"},
    // The automatic control's signal cables go by the metre, in a class of their own: the writer
    // adds the pipes' allowance only to the pipe classes.
    /* ControlCable */ {u"ｍ", 81, 120, 35, 0.01, 0.0006, u"制御用ｼｰﾙﾄﾞ JIS C3401"},
    /* MechanicalOther */ {u"個", 81, 10000, 50, 0.2, 0.001, u"標準品"},
    // An electrician lays some fifty metres of small conduit, or a hundred and twenty of small
    // cable, a day.
    /* Conduit */ {u"ｍ", 11, 300, 12, 0.012, 0.0004, u"JIS C8305 付属品別"},
    /* Rack */ {u"ｍ", 11, 6000, 10, 0.12, 0, u"溶融亜鉛ﾒｯｷ 支持材別"},
    /* Cable */ {u"ｍ", 13, 120, 35, 0.007, 0.0006, u"600V JIS C3605"},
    /* Termination */ {u"組", 21, 25000, 0, 0.5, 0, u"屋内外兼用 ｷｯﾄ"},
    /* PullBox */ {u"個", 21, 1500, 10, 0.03, 0, u"鋼製 ﾒｯｷ仕上"},
    /* WiringDevice */ {u"個", 21, 1800, 0, 0.06, 0, u"埋込形 ﾌﾟﾚｰﾄ共"},
    /* Lighting */ {u"台", 31, 12000, 300, 0.3, 0.002, u"LED ｺﾝﾊﾟｸﾄ形"},
    /* Panel */ {u"面", 41, 280000, 800, 2.5, 0.005, u"鋼板製 屋内形"},
    // A dwelling's own panel is a small board, not a distribution panel.
    /* DwellingPanel */ {u"面", 41, 60000, 1000, 0.6, 0.005, u"住宅用 樹脂製"},
    /* Starter */ {u"面", 41, 280000, 800, 2.5, 0.005, u"鋼板製 屋内形 KW計付"},
    /* Transformer */ {u"台", 41, 450000, 3000, 3.0, 0.01, u"高効率形 屋内用"},
    /* Generator */ {u"台", 45, 4000000, 30000, 8.0, 0.02, u"ﾃﾞｨｰｾﾞﾙ 低騒音形"},
    /* Solar */ {u"台", 61, 300000, 0, 2.0, 0, u"系統連系形"},
    // The photovoltaics book the modules by the kW (or m², or panels) of the array, the frame by
    // the panel, and the power conditioners and their secondary wiring by the square root of the
    // array's watts: priced so that a 10 kW array comes to some hundred thousand yen a kW.
    /* SolarByKw */ {u"kW", 61, 250000, 0, 0.5, 0, u"単結晶 系統連系用"},
    /* SolarByArea */ {u"m2", 61, 37000, 0, 0.075, 0, u"単結晶 系統連系用"},
    /* SolarByPanel */ {u"枚", 61, 36000, 0, 0.07, 0, u"単結晶 系統連系用"},
    /* SolarFrame */ {u"枚", 61, 10000, 0, 0.08, 0, u"溶融亜鉛ﾒｯｷ 1枚当り"},
    /* PowerConditioner */ {u"式", 61, 15000, 0, 0.03, 0, u"系統連系形 √W当り"},
    /* SolarWiring */ {u"式", 61, 3000, 0, 0.02, 0, u"材工共 √W当り"},
    // The lightning protection's small fittings, earth plates and rods, counted by the piece.
    /* EarthFitting */ {u"個", 61, 2500, 0, 0.1, 0, u"銅製 標準形"},
    /* EarthPlate */ {u"枚", 61, 45000, 0, 0.5, 0, u"銅板 接地線付"},
    /* EarthRod */ {u"本", 61, 6000, 0, 0.2, 0, u"銅覆鋼棒"},
    /* Pole */ {u"本", 61, 60000, 5000, 1.5, 0.05, u"溶融亜鉛ﾒｯｷ"},
    /* Detector */ {u"個", 61, 6500, 0, 0.15, 0, u"消防認定品"},
    /* SmallDevice */ {u"個", 61, 8000, 100, 0.2, 0.001, u"標準形"},
    /* SystemDevice */ {u"台", 61, 60000, 500, 0.8, 0.002, u"標準形"},
    // The broadcast amplifier built to order is booked by the watts it delivers: priced per watt
    // like the smallest rack (240 w).
    /* AmplifierByWatt */ {u"W", 61, 750, 0, 0.0053, 0, u"ﾗｯｸ架 任意容量"},
    /* ElectricalOther */ {u"個", 21, 5000, 20, 0.1, 0.001, u"標準品"},
};

struct Rule {
    const char16_t* key;
    Cat cat;
};

// Lines of either master.
const Rule kCommon[] = {
    {u"同上継手・接合材", Joint},
    {u"同上支持材", Support},
    {u"同上付属品", Accessory},
    {u"建築工事", Building},
    {u"区画処理", Penetration},
    {u"貫通処理", Penetration},
    {u"手続", Fee},
    {u"費", Fee},
};

const Rule kMechanical[] = {
    {u"^CVVS", ControlCable},
    {u"ﾘｰﾄﾞｹｰﾌﾞﾙ", ControlCable},
    {u"ﾋｰﾀｰ制御盤", HeaterPanelByKw},
    {u"^ﾋｰﾀｰﾕﾆｯﾄ", SnowMat},
    {u"^ﾄﾞﾚﾝﾋｰﾀｰ", HeaterCable},
    {u"^ﾊﾟﾗﾍﾟｯﾄﾋｰﾀｰ", HeaterCable},
    {u"^凍結防止ﾋｰﾀｰ", FreezeHeater},
    {u"^泡薬剤 ", FoamAgent},
    {u"^屋内1号消火", HydrantBox},
    {u"^保温", Insulation},
    {u"^遮音", Insulation},
    // Ventilation units whose names also hold an air-conditioner's or a pump's word.
    {u"^空調換気扇", HeatExchanger},
    {u"^脱臭ﾕﾆｯﾄ", Fan},
    {u"Pﾕﾆｯﾄ", Pump},
    {u"^XPE", PipePe},
    {u"^PB ", PipePe},
    {u"^架橋", PipePe},
    {u"^ﾎﾟﾘﾌﾞﾃﾞﾝ", PipePe},
    {u"^さや管", PipePe},
    {u"^PE直埋", PipePe},
    {u"^融雪ﾊﾟｲﾌﾟ", PipePe},
    {u"^VP", PipeResin},
    {u"^VU", PipeResin},
    {u"^HIVP", PipeResin},
    {u"^DVLP", PipeResin},
    {u"^DNTA", PipeResin},
    {u"^FDP", PipeResin},
    {u"^CD管", WiringPipe},
    {u"^EP(", WiringPipe},
    {u"ﾌﾟﾘｶ", WiringPipe},
    {u"樹脂管", PipeResin},
    {u"^PP ", PipeResin},
    {u"^ｶﾞｽ ﾎﾟﾘ", PipePe},
    {u"^VLP", PipeLined},
    {u"^SGP-V", PipeLined},
    {u"^SGP", PipeSteel},
    {u"^STPG", PipeSteel},
    {u"^CIP", PipeCast},
    {u"^SUS ", PipeStainless},
    {u"^冷媒ｶﾊﾞ", Cover},
    {u"^化粧ｶﾊﾞ", Cover},
    {u"^冷媒", PipeCopper},
    {u"^被覆銅管", PipeCopper},
    {u"^ｶﾞｽ被覆管", PipeGas},
    {u"^ｶﾞｽﾌ", PipeGas},
    {u"^金属可とう管", PipeGas},
    {u"ﾌﾚｷﾀﾞｸﾄ", FlexDuct},
    {u"ﾀﾞｸﾄ", Duct},
    {u"^VD", Damper},
    {u"^FVD", Damper},
    {u"^FD", Damper},
    {u"^SD", Damper},
    {u"ﾀﾞﾝﾊﾟ", Damper},
    {u"吹出", AirTerminal},
    {u"ﾁｬﾝﾊﾞ", AirTerminal},
    {u"ﾉｽﾞﾙ", AirTerminal},
    {u"ｸﾞﾘﾙ", AirTerminal},
    {u"ﾄｯﾌﾟ", AirTerminal},
    {u"防虫網", AirTerminal},
    {u"^HS", AirTerminal},
    {u"^VHS", AirTerminal},
    {u"^GVS", AirTerminal},
    {u"^C2", AirTerminal},
    {u"^E2", AirTerminal},
    {u"^BL-S", AirTerminal},
    {u"^VC", AirTerminal},
    {u"^SPD", Duct},
    {u"消火栓", HydrantBox},
    {u"放水口", HydrantBox},
    {u"送水口", HydrantBox},
    {u"採水口", HydrantBox},
    {u"消火設備", HydrantBox},
    {u"消火器", Extinguisher},
    {u"ﾍｯﾄﾞ", FireHead},
    {u"ｱﾗｰﾑ弁", FireValve},
    {u"警報弁", FireValve},
    {u"一斉開放弁", FireValve},
    {u"泡", FireValve},
    {u"FJ", FlexJoint},
    {u"たわみ", FlexJoint},
    {u"免震", FlexJoint},
    {u"継手", FlexJoint},
    {u"排水集合管", FlexJoint},
    {u"^COA", FlexJoint},
    {u"^COB", FlexJoint},
    {u"桝", Pit},
    {u"量水器", Meter},
    {u"ﾒｰﾀ", Meter},
    {u"検針", Meter},
    {u"BOX", Box},
    {u"ﾎﾞｯｸｽ", Box},
    {u"収納箱", Box},
    {u"GV", Valve},
    {u"弁", Valve},
    {u"ﾊﾞﾙﾌﾞ", Valve},
    {u"ｺｯｸ", Valve},
    {u"ﾎﾞｰﾙﾀｯﾌﾟ", Valve},
    {u"ﾄﾞﾙｺﾞ", Valve},
    {u"便", Fixture},
    {u"洗面器", Fixture},
    {u"^洗面 ", Fixture},
    {u"手洗", Fixture},
    {u"ｽﾛｯﾌﾟ", Fixture},
    {u"^ﾄｲﾚﾊﾟｯｸ 車", FixtureAccessible},
    {u"ﾄｲﾚﾊﾟｯｸ", Fixture},
    {u"化粧台", Fixture},
    {u"流", Fixture},
    {u"多目ﾄｲﾚ", Fixture},
    {u"洗濯ﾊﾟﾝ", Fixture},
    {u"栓", Faucet},
    {u"紙巻器", WashroomItem},
    {u"ﾀｵﾙ掛", WashroomItem},
    {u"ﾊﾝﾄﾞﾄﾞﾗｲﾔ", WashroomItem},
    {u"音姫", WashroomItem},
    {u"目皿", WashroomItem},
    {u"給湯", WaterHeater},
    {u"湯沸", WaterHeater},
    {u"電温", WaterHeater},
    {u"ﾋｰﾀ", WaterHeater},
    {u"熱原", WaterHeater},
    {u"ﾃﾞｨｽﾎﾟｰｻﾞ", Pump},
    {u"水槽", Tank},
    {u"ﾀﾝｸ", Tank},
    {u"高置", Tank},
    {u"P ", Pump},
    {u"ﾎﾟﾝﾌﾟ", Pump},
    // The branch selectors of heat-recovery multi systems belong with the air conditioners.
    {u"BSﾕﾆｯﾄ", AirConditioner},
    {u"ﾕﾆｯﾄ", Pump},
    {u"ｳｫﾀｰﾍﾞｽﾄ", Pump},
    {u"室外機", AirConditioner},
    {u"外調", AirConditioner},
    {u"RC", AirConditioner},
    {u"天ｶｾ", AirConditioner},
    {u"FCU", AirConditioner},
    {u"ﾏﾙﾁ", AirConditioner},
    {u"ﾌｧﾝ", Fan},
    {u"扇", Fan},
    {u"送風機", Fan},
    {u"熱交換", HeatExchanger},
    {u"換気", Fan},
    {u"ﾚﾝｼﾞﾌｰﾄﾞ", Fan},
    {u"脱臭", Fan},
    {u"床暖", FloorHeating},
    {u"ﾊﾟﾈﾙ", FloorHeating},
    {u"ﾏｯﾄ", FloorHeating},
    {u"融雪", SnowHeater},
    {u"凍結防止", SnowHeater},
    {u"ｺﾝﾄﾛｰﾗ", Controller},
    {u"ﾘﾓｺﾝ", Controller},
    {u"盤", Controller},
    {u"ｾﾝｻｰ", Controller},
    {u"ﾏﾈｰｼﾞｬｰ", Controller},
};

const Rule kElectrical[] = {
    {u"^ｿｰﾗｰﾓｼﾞｭｰﾙ kw", SolarByKw},
    {u"^ｿｰﾗｰﾓｼﾞｭｰﾙ m2", SolarByArea},
    {u"^ｿｰﾗｰﾓｼﾞｭｰﾙ 枚", SolarByPanel},
    {u"^鉄骨架台", SolarFrame},
    {u"ﾊﾟﾜｰｺﾝ", PowerConditioner},
    {u"^二次側電気工事", SolarWiring},
    {u"日射計", SystemDevice},
    {u"気温計", SystemDevice},
    {u"覆線", Cable},
    {u"接続端子", EarthFitting},
    {u"水切端子", EarthFitting},
    {u"^埋設標示板", EarthFitting},
    {u"^接地銅板", EarthPlate},
    {u"接地棒", EarthRod},
    {u"^各戸盤", DwellingPanel},
    {u"端末", Termination},
    {u"成端", Termination},
    {u"^GP", Conduit},
    {u"^E ", Conduit},
    {u"^PF", Conduit},
    {u"^PE ", Conduit},
    {u"^FEP", Conduit},
    {u"^VE", Conduit},
    {u"ﾌﾟﾘｶ", Conduit},
    {u"^CD", Conduit},
    {u"保護管", Conduit},
    {u"^CR", Rack},
    {u"ﾚｰｽｳｪｲ", Rack},
    {u"^ｶﾊﾞ(屋根形)", Rack},
    {u"ﾒｯｾﾝｼﾞｬｰ", Rack},
    {u"^IV", Cable},
    {u"^VVF", Cable},
    {u"^CV", Cable},
    {u"^FP", Cable},
    {u"^HP", Cable},
    {u"^AE", Cable},
    {u"^KTEV", Cable},
    {u"^ICT", Cable},
    {u"^FCPEV", Cable},
    {u"^CPEV", Cable},
    {u"^KPEV", Cable},
    {u"^VCT", Cable},
    {u"^6kv", Cable},
    {u"^TIVF", Cable},
    {u"ｹｰﾌﾞﾙ", Cable},
    {u"ｺｰﾄﾞ", Cable},
    {u"導線", Cable},
    {u"呼線", Cable},
    {u"発電機", Generator},
    {u"ｿｰﾗｰ", Solar},
    {u"ﾊﾟﾜｰｺﾝ", Solar},
    {u"TR(", Transformer},
    {u"scott", Transformer},
    {u"^SC(", Transformer},
    {u"^SR(", Transformer},
    {u"MCB", Transformer},
    {u"ｼﾞｽｺﾝ", Transformer},
    {u"^PAS", Transformer},
    {u"^UGS", Transformer},
    {u"盤", Panel},
    {u"^Cub", Panel},
    {u"ｷｭｰﾋﾞｸﾙ", Panel},
    {u"MDF", Panel},
    {u"BOX", PullBox},
    {u"ﾎﾞｯｸｽ", PullBox},
    {u"^PB ", PullBox},
    {u"端子函", PullBox},
    {u"ﾎﾟｰﾙ", Pole},
    {u"ﾏｽﾄ", Pole},
    {u"支持管", Pole},
    {u"突針", Pole},
    {u"架台", Pole},
    {u"定温", Detector},
    {u"差動", Detector},
    {u"光電", Detector},
    {u"感知", Detector},
    {u"ｶﾞｽ漏", Detector},
    {u"ｺﾝﾄﾛｰﾙ", SystemDevice},
    {u"ｺﾝﾄﾛｰﾗ", SystemDevice},
    {u"ｽﾋﾟｰｶ", SmallDevice},
    {u"子機", SmallDevice},
    {u"ﾎﾞﾀﾝ", SmallDevice},
    {u"押釦", SmallDevice},
    {u"発信機", SmallDevice},
    {u"ﾍﾞﾙ", SmallDevice},
    {u"ｱｯﾃﾈｰﾀ", SmallDevice},
    {u"分配器", SmallDevice},
    {u"分岐器", SmallDevice},
    {u"混合器", SmallDevice},
    {u"SW", WiringDevice},
    {u"ｺﾝ", WiringDevice},
    {u"ｽｲｯﾁ", WiringDevice},
    {u"ﾀｲﾏｰ", WiringDevice},
    {u"^AS", WiringDevice},
    {u"^ＡＳ", WiringDevice},
    {u"TEL", WiringDevice},
    {u"LAN", WiringDevice},
    {u"引掛", WiringDevice},
    {u"ﾘﾚｰ", WiringDevice},
    {u"ｾﾝｻ", WiringDevice},
    {u"誘導", Lighting},
    {u"照明", Lighting},
    {u"灯", Lighting},
    {u"LED", Lighting},
    {u"ﾗｲﾄ", Lighting},
    {u"ﾌﾞﾗｹｯﾄ", Lighting},
};

bool Matches(const QString& name, const char16_t* key) {
    const QString k = QString::fromUtf16(key);
    return k.startsWith(u'^') ? name.startsWith(k.mid(1)) : name.contains(k);
}

template <size_t N> const Category* Find(const Rule (&rules)[N], const QString& name) {
    for (const Rule& r : rules)
        if (Matches(name, r.key)) return &kCategories[r.cat];
    return nullptr;
}

} // namespace

const Category& CategoryOf(int code, const QString& name) {
    const QString n = name.trimmed();
    if (n.isEmpty()) return kCategories[Blank];
    if (const Category* c = Find(kCommon, n)) return *c;
    if (code < 30000) {
        const Category* c = Find(kMechanical, n);
        return c ? *c : kCategories[MechanicalOther];
    }
    // The catalogue keeps its lighting fixtures in 36001..36999 and its cables in 32001..34439.
    if (code >= 36001 && code <= 36999) return kCategories[Lighting];
    // The power panels and starters carry a kW meter, which the power wiring's summary looks for.
    if (code >= 37901 && code <= 37949) return kCategories[Starter];
    if (code == 38405) return kCategories[AmplifierByWatt];
    if (const Category* c = Find(kElectrical, n)) return *c;
    if (code >= 32001 && code <= 34439) return kCategories[Cable];
    return kCategories[code >= 37000 ? SystemDevice : ElectricalOther];
}

double SizeOf(const Category& category, const QString& name) {
    static const QRegularExpression kw(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)\\s*k[wW]"));
    static const QRegularExpression litres(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)\\s*L"));
    switch (category.sizeBy) {
    case SizeBy::Kilowatts: {
        // A pump named "150φ×18.5" without its "kw" states the motor after the bore all the same,
        // and an air conditioner whose name the catalogue cut in its "kw" its cooling after "C:".
        static const QRegularExpression motor(
            QStringLiteral("(?:φ×|C:\\s*)([0-9]+(?:\\.[0-9]+)?)(?![0-9.]|\\s*L)"));
        QRegularExpressionMatch m = kw.match(name);
        if (!m.hasMatch()) m = motor.match(name);
        return m.hasMatch() ? std::min(m.captured(1).toDouble(), 600.0) : 0;
    }
    case SizeBy::AirVolume: {
        static const QRegularExpression volume(QStringLiteral("([0-9]+)\\s*(?:CMH|m3)"));
        if (kw.match(name).hasMatch()) return SizeOf(name);
        const QRegularExpressionMatch m = volume.match(name);
        return m.hasMatch() ? std::min(m.captured(1).toDouble() / 20, 600.0) : 0;
    }
    case SizeBy::CubicMetres:
        if (const QRegularExpressionMatch m = litres.match(name); m.hasMatch())
            return m.captured(1).toDouble() / 1000;
        return SizeOf(name);
    case SizeBy::FirstNumber:
        break;
    }
    return SizeOf(name);
}

double SizeOf(const QString& name) {
    static const QRegularExpression kw(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)\\s*k[wW]"));
    static const QRegularExpression number(
        QStringLiteral("(?<![0-9.])([0-9]+(?:\\.[0-9]+)?)(?![0-9.]|\\s*k[vV](?![aA]))"));
    QRegularExpressionMatch m = kw.match(name);
    if (!m.hasMatch()) m = number.match(name);
    if (!m.hasMatch()) return 0;
    const double v = m.captured(1).toDouble();
    return v < 0 ? 0 : (v > 600 ? 600 : v);
}

} // namespace masterrules
