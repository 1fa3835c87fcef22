// The slip's totals: TaxData_T106Slip::Calculate.
#include "TaxData_T106Slip.h"

#include <initializer_list>

namespace {

// Amounts added one after the other, in the order given, as the form adds them.
double sumInOrder(std::initializer_list<double> amounts)
{
    // Starting from the first amount instead of adding it to 0.0 keeps a lone -0.0 negative, since
    // 0.0 + -0.0 gives +0.0; an empty list returns 0.0.
    double total = 0.0;
    bool first = true;
    // Order matters because double addition is not associative: (0.1 + 0.2) + 0.3 gives
    // 0.6000000000000001 while 0.1 + (0.2 + 0.3) gives 0.6, so keep each list in form order.
    for (double amount : amounts) {
        total = first ? amount : total + amount;
        first = false;
    }
    return total;
}

} // namespace

int TaxData_T106Slip::Calculate()
{
    // Only an amended return says what becomes of each slip; a deleted slip
    // always carries one of the three reasons.
    SlipControl::normalise(fld_sumStatus, fld_slipAction, fld_delReason);

    // The treaty question belongs to relationship "1" only.
    if (fld_RelType != 0)
        fld_NoTreaty = CIntField::UNANSWERED;

    // Each field converts to double as the list is built; all nineteen Part III lines count here,
    // including the six that carry no methodology code.
    fld_P3TotalSold = sumInOrder({fld_P3TangibleStockSold, fld_P3TangibleOtherSold, fld_P3RentsSold, fld_P3RoyalSold,
                                  fld_P3LicFeeSold, fld_P3IntangibleSold, fld_P3MgmtSold, fld_P3EgnrSold,
                                  fld_P3RschSold, fld_P3CmsnSold, fld_P3InstSold, fld_P3DvndSold, fld_P3SaleSold,
                                  fld_P3LeasSold, fld_P3SecuSold, fld_P3InsuSold, fld_P3FinaOtherSold, fld_P3ReimSold,
                                  fld_P3OtherOtherSold});
    fld_P3TotalPrch = sumInOrder({fld_P3TangibleStockPrch, fld_P3TangibleOtherPrch, fld_P3RentsPrch, fld_P3RoyalPrch,
                                  fld_P3LicFeePrch, fld_P3IntangiblePrch, fld_P3MgmtPrch, fld_P3EgnrPrch,
                                  fld_P3RschPrch, fld_P3CmsnPrch, fld_P3InstPrch, fld_P3DvndPrch, fld_P3SalePrch,
                                  fld_P3LeasPrch, fld_P3SecuPrch, fld_P3InsuPrch, fld_P3FinaOtherPrch, fld_P3ReimPrch,
                                  fld_P3OtherOtherPrch});

    // Closing balance is opening plus increase minus decrease, with no floor: 1000 + 250 - 400
    // gives 850, and 100 + 0 - 300 gives -200.
    fld_Part4EndOwedBy = fld_Part4BeginOwedBy + fld_Part4IncrOwedBy - fld_Part4DecrOwedBy;
    fld_Part4EndOwedTo = fld_Part4BeginOwedTo + fld_Part4IncrOwedTo - fld_Part4DecrOwedTo;
    fld_Part4EndACB = fld_Part4BeginACB + fld_Part4IncrACB - fld_Part4DecrACB;
    fld_Part4IncrTotal = sumInOrder({fld_Part4IncrOwedBy, fld_Part4IncrOwedTo, fld_Part4IncrACB});
    fld_Part4DecrTotal = sumInOrder({fld_Part4DecrOwedBy, fld_Part4DecrOwedTo, fld_Part4DecrACB});

    fld_Part5NumCtrtTotal = sumInOrder({fld_Part5NumCtrt101, fld_Part5NumCtrt102, fld_Part5NumCtrt103,
                                        fld_Part5NumCtrt104, fld_Part5NumCtrt105, fld_Part5NumCtrt106,
                                        fld_Part5NumCtrt107, fld_Part5NumCtrt108});
    fld_Part5NotionalAmtTotal = sumInOrder({fld_Part5NotionalAmt101, fld_Part5NotionalAmt102, fld_Part5NotionalAmt103,
                                            fld_Part5NotionalAmt104, fld_Part5NotionalAmt105, fld_Part5NotionalAmt106,
                                            fld_Part5NotionalAmt107, fld_Part5NotionalAmt108});
    fld_Part5RevenueTotal = sumInOrder({fld_Part5Revenue101, fld_Part5Revenue102, fld_Part5Revenue103,
                                        fld_Part5Revenue104, fld_Part5Revenue105, fld_Part5Revenue106,
                                        fld_Part5Revenue107, fld_Part5Revenue108});
    fld_Part5ExpTotal = sumInOrder({fld_Part5Exp101, fld_Part5Exp102, fld_Part5Exp103, fld_Part5Exp104, fld_Part5Exp105,
                                    fld_Part5Exp106, fld_Part5Exp107, fld_Part5Exp108});

    // Box I: what changed hands with the non-resident; the number of
    // derivative contracts and their notional amounts do not count.
    fld_Part5Total = sumInOrder({fld_P3TotalSold, fld_P3TotalPrch, fld_Part4IncrTotal, fld_Part4DecrTotal,
                                 fld_Part5RevenueTotal, fld_Part5ExpTotal});

    // Part VI balances follow the same opening-plus-increase-minus-decrease rule as Part IV and do
    // not feed box I.
    fld_Part6EndPayable = fld_Part6BeginPayable + fld_Part6IncrPayable - fld_Part6DecrPayable;
    fld_Part6EndRecvable = fld_Part6BeginRecvable + fld_Part6IncrRecvable - fld_Part6DecrRecvable;
    return 0;
}
