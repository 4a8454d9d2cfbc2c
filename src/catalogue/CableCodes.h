#pragma once

// Cable sizes to the material codes of the catalogue lines that the service-entrance and trunk-line
// work items add their cable and conduit lengths to. A size is the conductor cross-section in mm² as
// an integer, 5.5 mm² written as 55. An unlisted size gives the blank code 30989 and conduit codes 0.

// The conduits that suit a size: E exposed, GP exposed, PE, and the fourth and fifth kind of the
// lookup (PE exposed and FEP for feeders; GP(Zn) and FEP for 6 kV cables).
struct ConduitCodes {
    int e = 0;
    int gp = 0;
    int pe = 0;
    int fourth = 0;
    int fep = 0;
};

// CVT cable, suspended.
int CvtTsuriCableCode(int size);
// CVT cable on cable rack.
int CvtCrCableCode(int size);

ConduitCodes FeederConduitCodes(int size);
// kind 0: CV or CVT cable; 2: fire-resistant FP-2C in conduit; any other: FP-3C in conduit. The
// conduit codes of the size are set whatever the cable code.
int FeederCableCode(int size, int& e, int& gp, int& pe, int& peExposed, int& fep, int kind);

ConduitCodes HvConduitCodes(int size);
// The 6 kV cable: flag 0 the first code column, any other value the second.
int HvCableCode(int size, int& e, int& gp, int& pe, int& gpZn, int& fep, int flag);
