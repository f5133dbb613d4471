"""The means of making sound: recipes, instruments, a band, speakers and a small synthesiser. It makes no asset."""
