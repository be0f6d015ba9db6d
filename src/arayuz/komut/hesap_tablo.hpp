// `kovelti-hesap --tablo oran|kanun`: the rate and law tables of the rule set
// printed as text or JSON.
#pragma once
#include <string>
#include <vector>

namespace kovelti {

// The arguments after the program name, "--tablo" among them. Returns the
// exit status: 0 printed, 2 wrong use or unknown crime type, 1 rule-file failure.
int tablo_komutu(const std::vector<std::string>& argumanlar);

}  // namespace kovelti
